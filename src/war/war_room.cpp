/*
 * Shows the player's forces and puts together one war operation from an operation, a target and,
 * for missiles, a quantity. These choices live in the shared `GameState` and not in the screen, so
 * each redraw derives captions, pictures and the target summary from it afresh. An operation has
 * to be chosen before the target menu opens. `findRefusal` judges the finished choice, and
 * `submit` charges the cooldown and the turns, fights the battle and posts it. `reactions` then
 * ties each reply code to the results screen or to an error message.
 */
#include "combat/operation_texts.h"
#include "combat/war.h"
#include "core/units.h"
#include "economy/turns.h"
#include "presentation/map.h"
#include "screens/base/compose_screen.h"
#include "screens/base/country_figures.h"
#include "war/admission.h"
#include "war/operations.h"
#include "war/target_rules.h"
#include "war/unit_sprite.h"
#include "war/war_requests.h"
#include "war/war_screens.h"

namespace taldris {
namespace {

// One tile of the forces list. The picture, the row's name and the count all follow from `unit`;
// only the caption is given separately.
struct ArmyTile {
    std::optional<UnitId> unit;  // none for the reserves
    Key name;
};

// The order here is the order of the tiles on the screen. The constructor adds one row for each
// entry and `redraw` finds it again by the same index, so the table is the one place to change
// when a tile is added or moved.
constexpr auto army = std::to_array<ArmyTile>({
    {UnitId::Troops, Key::troops},
    {UnitId::APCs, Key::GAMEDETX576},
    {UnitId::Tanks, Key::GAMEDETX55},
    {UnitId::Robots, Key::GAMEDETX578},
    {UnitId::Artillery, Key::artillery},
    {UnitId::AntiAir, Key::antiair},
    {UnitId::UAVs, Key::GAMEDETX580},
    {UnitId::BallisticMissiles, Key::GAMEDETX62},
    {std::nullopt, Key::GAMEDETX218},
    {UnitId::Helicopters, Key::helicopter},
    {UnitId::Jets, Key::jets},
    {UnitId::Ships, Key::ships},
    {UnitId::Submarines, Key::submarine},
    {UnitId::AircraftCarriers, Key::GAMEDETX582},
    {UnitId::AntiBallisticMissiles, Key::GAMEDETX63},
});

// The icon is set once, in the constructor, while `redraw` rewrites the two labels each time.
struct ArmyRow : Row {
    using Row::Row;

    Image icon{this, "icon"};
    Label unit{this, "unit"};
    Label quantity{this, "quantity"};
};

// Returns empty text while no target is chosen or `PlayerAllianceY` is negative. At 0 the summary
// appears without an alliance, and from 1 on the alliance's name stands before the country's.
std::string targetSummary(const GameState& game) {
    if (!isTargetChosen(game) || game.PlayerAllianceY < 0) return {};
    // The separator belongs to this part, so no stray slash is left when there is no alliance.
    const std::string alliance =
        game.PlayerAllianceY >= 1 ? labelled(Key::multiplayer230, game.PlayerAllianceNameY) + " / " : "";
    // Gives four lines: the operation, the country with its leader, the government with the
    // alliance and the country text, and the four ranks.
    return lines(
        phrase(Key::phrase_heading_and_value, Key::extra_package9, War::warOperationType(game.selectedMission)),
        words(Key::multiplayer399, withDashedNumber(Key::phrase_numbered_country, game.CountryNameY, game.PlayerIDY),
              "/", labelled(Key::multiplayer9, game.LeaderNameY), "-",
              labelled(Key::multiplayer10, Map::leaderTitleText(game.LeaderTitleY))),
        words(labelled(Key::multiplayer12, Map::governmentTypeText(game.GovernmentTypeY)), "/",
              alliance + labelled(Key::multiplayer397, Map::CountryText(game.FromCountryY))),
        joinedBy(" / ", labelled(Key::multiplayer103, N0(game.WorldRankY)),
                 labelled(Key::multiplayer104, N0(game.RankMilitaryY)),
                 labelled(Key::multiplayer105, N0(game.RankEconomyY)),
                 labelled(Key::multiplayer106, N0(game.RankTotalPowerY))));
}

// The player chooses an operation and a target here. The battle is fought on the device and then posted; a refusal by
// the server undoes nothing.
class showGameWarRoom : public ComposeScreen {
public:
    // The title and the captions are lambdas because the screen is built once, in `addWarRoom`,
    // and its texts must follow `windowType` and the choices as they change later.
    explicit showGameWarRoom(Stage& sharedStage)
        : ComposeScreen(sharedStage, ScreenId::showGameWarRoom,
                        {.layout = "WarRoom",
                         .sprite = "ui_war_room",
                         .title =
                             [this] {
                                 return phrase(Key::phrase_war_room_title, Key::war_room, "-",
                                               isMissileWindow() ? Key::game_instructions289 : Key::attack_window);
                             },
                         .number = ScreenNumber::WarRoom,
                         .sound = OtherSound::WarRoom},
                        {.request = requests::WarUpdateData, .returnTo = ReturnTo::WarRoom, .caption = [this] {
                             return text(isMissileWindow() ? Key::launch_missiles : Key::send_mission);
                         }}) {
        // The row is kept because its picture changes with the chosen operation; the target and
        // the quantity keep fixed pictures.
        operationRow_ = &choices.addOption({.name = "Operation",
                                            .label = [this] { return War::warOperationRow(game.selectedMission); },
                                            .choose = [this] { leaveFor(ScreenId::menuSelectWarAction); },
                                            .detail = Key::extra_package9});
        choices.addOption(
            {"Target", [this] { return targetCaption(); }, "ui_target", [this] { openSelectTargetCountry(); }});
        // The quantity is tied to the missile window by the condition passed here; it has no part
        // in other attacks.
        choices.addOption({"Quantity", [this] { return quantityCaption(); }, "u_ballistic",
                           [this] { showQuantityBallistic(); }, [this] { return isMissileWindow(); }, nullptr,
                           Key::ballistic});
        links.addOption(
            {"WarMenu", Key::GAMEUPDATE1460, "icon_generals", [this] { leaveFor(ScreenId::menuSelectWar); }});
        // Every operation attacks.
        sendButton.setTone(Button::Tone::harmful);
        for (const auto& [unit, name] : army) {
            // The tile without a unit has no stem to be named by, so it gets a fixed row name and
            // picture.
            ArmyRow& row = forces.add(unit ? std::string(unitInfo(*unit).stem) : "Reserves");
            row.icon.setSprite(unit ? unitSprite(*unit) : "u_reserves");
        }
    }

private:
    bool isMissileWindow() const { return WarWindow{game.windowType} == WarWindow::Missiles; }

    // A quantity from an earlier visit is not carried over. At 0 `quantityCaption` asks the player
    // to select one.
    void onStart() override { game.selectedQuantity = 0; }
    void onBack() override { leaveFor(ScreenId::menuSelectMain); }

    void onShow() override {
        scrollViewCheck.scrollToTop();
        stage.notice = {};
        // The room is entered before the base class shows the screen, so that whatever is drawn
        // there already follows the state of this room.
        enterMissionRoom(game, MissionRoom::WarRoom);
        ComposeScreen::onShow();
    }

    void redraw() override {
        // Comes first, since the figures, the summary and the counts below all read `game`.
        game.getTokensInformation();
        ComposeScreen::redraw();
        figures.redraw(game);
        subTitle.setText(text(Key::GAMEDETX400));
        picture.setSprite(War::sendWarImage(game.windowType));
        operationRow_->choose.setSprite(War::CheckWarImage(game.selectedMission));
        summary.setText(targetSummary(game));
        for (std::size_t index = 0; index < army.size(); ++index) {
            const auto& [unit, name] = army[index];
            // Reserves are no unit of their own in the table, so their count comes straight from
            // `ReservesX`.
            const std::string count = N0(unit ? unitInfo(*unit).owned(game) : game.ReservesX);
            forces[index].unit.setText(text(name));
            // With the reader on, the number carries the unit's name, so that a count of 12 is not
            // spoken without saying what there are 12 of.
            forces[index].quantity.setText(isReaderOn() ? words(name, count) : count);
        }
    }

    std::string targetCaption() const {
        return isTargetChosen(game) ? withChosenCountry(Key::multiplayer180, game.CountryNameY)
                                    : text(Key::GAMEDETX209);
    }

    // A quantity counts as chosen from 1 on. Without the reader the caption is the bare number or
    // a short prompt; with it, the caption also names the missiles and the launch.
    std::string quantityCaption() const {
        const bool isChosen = game.selectedQuantity >= 1;
        if (!isReaderOn())
            return isChosen ? N0(game.selectedQuantity)
                            : phrase(Key::phrase_select_quantity, Key::select, Key::GAMEDETX699);
        return isChosen ? phrase(Key::phrase_launch_spoken, counted(Key::ballistic, game.selectedQuantity),
                                 Key::launch_spoken)
                        : phrase(Key::phrase_select_launch, Key::select, Key::ballistic, Key::GAMEDETX699,
                                 Key::launch_spoken);
    }

    void openSelectTargetCountry() {
        stopSound();
        // Mission numbers start at 1, and anything lower means that none is chosen yet.
        if (game.selectedMission < 1) return showError(Message::ChooseOperationFirst, ReturnTo::WarRoom);
        // Set before the menu opens, because the target picker is shared with other purposes and
        // goes by this field.
        game.targetTypeSelection = codeOf(TargetPurpose::WarTarget);
        open(ScreenId::menuSelectTargetRandomOrID);
    }

    void showQuantityBallistic() {
        stopSound();
        // Without a missile there is no amount to pick, so the player gets the message instead of
        // the menu.
        if (game.BallisticMissilesX < 1) return showError(Message::NotEnoughMissiles, ReturnTo::WarRoom);
        open(ScreenId::menuSelectQuantityBallistic);
    }

    // The verdict rests on `game` alone and is reached before anything is charged or sent.
    std::optional<Message> findRefusal() override { return War::admit(game); }

    // Needs a mission that `findOperation` knows, since the result is dereferenced at once. The
    // battle must be fought before `send`, because its outcome is what the request posts. Cooldown
    // and turns are charged here too, without waiting for the reply.
    void submit() override {
        const OperationInfo& operation = *findOperation(game.selectedMission);
        // The cooldown starts from the server's time and not from the device's own clock.
        startCooldown(game, operation.slot, Map::getServerTime(services().clock));
        activateTurns(game, TurnAction::WarOperation);
        War::WarOP(game, services().random, game.cipher);
        send(requests::WarUpdateData, reactions(operation));
    }

    // Every `WarRefusal` has an entry here, so a new code needs one as well. Unknown player, bad
    // client key and defeated attacker name no return to the war room; the other refusals do. The
    // codes count up from 2, so a reply of 8 is `NotEnoughTurns`: it stores the operation's turns
    // in `turnsNeed` for the message.
    Reactions reactions(const OperationInfo& operation) {
        using enum WarRefusal;
        constexpr ReturnTo here = ReturnTo::WarRoom;
        // This runs when the reply arrives, after `submit` has returned, so `operation` must refer
        // to an entry that outlives the request and never to a local copy.
        const auto noteTurns = [this, &operation] { game.turnsNeed = operation.turns; };
        return {{successCode, [this] { open(ScreenId::showGameWarRoomResults); }},
                {codeOf(CooldownRunning), Message::CooldownRunning, here},
                {codeOf(NoWorldData), Message::WorldDataMissing, here},
                {codeOf(UnknownPlayer), Message::CountryNotLoaded},
                {codeOf(BadClientKey), Message::RequestRejected},
                {codeOf(AttackerDefeated), Message::CountryUnavailable},
                {codeOf(TargetDefeated), Message::TargetDefeated, here},
                {codeOf(NotEnoughTurns), Message::NotEnoughTurns, here, noteTurns},
                {codeOf(SameAlliance), Message::TargetInSameAlliance, here},
                {codeOf(GasMasks), Message::TargetHasGasMasks, here},
                {codeOf(NuclearShelter), Message::TargetHasNuclearShelter, here},
                {codeOf(Blackout), Message::TargetHasBlackout, here},
                {codeOf(NotEnoughMissiles), Message::NotEnoughMissiles, here},
                {codeOf(NoChemicalWarhead), Message::ChemicalWarheadLocked, here},
                {codeOf(NoBiologicalWarhead), Message::BiologicalWarheadLocked, here},
                {codeOf(NoNuclearWarhead), Message::NuclearWarheadLocked, here},
                {codeOf(NoEnergyLevel), Message::NeedsEnergyLevel, here},
                {codeOf(NotEnoughMoney), Message::NotEnoughMoney, here}};
    }

    CountryFigures figures{this};
    Rows<ArmyRow> forces{this, "forces"};
    // Points into `choices` and is not owned here. The constructor sets it before any redraw uses
    // it.
    OptionRow* operationRow_ = nullptr;
};

}  // namespace

void addWarRoom(Stage& stage) {
    stage.add<showGameWarRoom>();
}

}  // namespace taldris
