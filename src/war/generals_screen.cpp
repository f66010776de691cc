/*
 * Shows the generals, one row each, and lets the player appoint one. A constant table supplies
 * names and promised bonuses; the constructor builds a row per entry in the same order, and redraw
 * fills row and entry pairwise from the game state. A click writes the appointment and its
 * cooldown straight into that state, launches the request and asks for a new frame. Row position
 * and general number must stay in step, and a GeneralsX below 1 stands for no general.
 */
#include "core/numbers.h"
#include "presentation/full_stops.h"
#include "presentation/map.h"
#include "screens/base/cooldown_request.h"
#include "screens/base/page_screen.h"
#include "war/operation_names.h"
#include "war/operations.h"
#include "war/war_screens.h"

namespace taldris {
namespace {

using enum WarOperation;

// Short names for the unit texts, so that the table below can be read by unit.
constexpr Key troops = Key::GAMEDETX54;
constexpr Key apcs = Key::GAMEDETX576;
constexpr Key tanks = Key::GAMEDETX55;
constexpr Key robots = Key::GAMEDETX578;
constexpr Key antiAir = Key::GAMEDETX56;
constexpr Key artillery = Key::GAMEDETX57;
constexpr Key jets = Key::GAMEDETX58;
constexpr Key helicopters = Key::GAMEDETX59;
constexpr Key uavs = Key::GAMEDETX580;
constexpr Key ships = Key::GAMEDETX60;
constexpr Key submarines = Key::GAMEDETX61;

// What a general's card promises. The battles have their own figures, which differ for generals 7 and 24.
struct General {
    Key name;
    WarOperation tenPercent;
    Key fivePercent;
    Key threePercent;

    // Builds two parts: a fixed text, then the three gains joined by listComma(). General 1
    // promises 10 percent for SeekAndDestroy, 5 for ships and 3 for helicopters. The percentages
    // are the same for each general, so the table stores just what they apply to.
    std::string bonuses() const {
        const std::string gain = "+" + percent(10);
        const std::string operation = operationName(tenPercent);
        return lines(
            Key::GAMEUPDATE1183,
            joinedBy(listComma(), " " + phraseOr(Key::phrase_operation_bonus, gain + " " + operation, gain, operation),
                     phrase(Key::phrase_general_bonus, "+" + percent(5), fivePercent, Key::GAMEUPDATE1185),
                     phrase(Key::phrase_general_bonus, "+" + percent(3), threePercent, Key::GAMEUPDATE1185)));
    }
};

// General n is element n - 1.
constexpr auto generals = std::to_array<General>({
    {Key::GAMEUPDATE1159, SeekAndDestroy, ships, helicopters},
    {Key::GAMEUPDATE1160, ArtilleryBarrage, artillery, tanks},
    {Key::GAMEUPDATE1161, BombMilitary, tanks, antiAir},
    {Key::GAMEUPDATE1162, FightRebels, troops, artillery},
    {Key::GAMEUPDATE1163, NavalAttack, ships, apcs},
    {Key::GAMEUPDATE1164, SeekAndDestroy, tanks, apcs},
    {Key::GAMEUPDATE1165, ArtilleryBarrage, antiAir, troops},
    {Key::GAMEUPDATE1166, ArtilleryBarrage, artillery, troops},
    {Key::GAMEUPDATE1167, FightRebels, troops, robots},
    {Key::GAMEUPDATE1168, CyberAttack, apcs, artillery},
    {Key::GAMEUPDATE1169, DeepSeaAttack, troops, robots},
    {Key::GAMEUPDATE1170, StormAtSea, ships, submarines},
    {Key::GAMEUPDATE1171, CyberAttack, antiAir, helicopters},
    {Key::GAMEUPDATE1172, BombMilitary, jets, antiAir},
    {Key::GAMEUPDATE1173, NavalAttack, submarines, ships},
    {Key::GAMEUPDATE1174, BombIndustry, apcs, artillery},
    {Key::GAMEUPDATE1175, Blackjack, robots, jets},
    {Key::GAMEUPDATE1176, DeepSeaAttack, submarines, troops},
    {Key::GAMEUPDATE1177, BombWarheadPrograms, apcs, robots},
    {Key::GAMEUPDATE1178, SeekAndDestroy, robots, troops},
    {Key::GAMEUPDATE1179, BorderSkirmish, troops, uavs},
    {Key::GAMEUPDATE1180, BombMilitary, uavs, artillery},
    {Key::GAMEUPDATE1181, BombWarheadPrograms, jets, tanks},
    {Key::GAMEUPDATE1182, BorderSkirmish, troops, robots},
});

// The F suffix matters: 104 / 255 in whole numbers would be 0, while 104 / 255.F gives about 0.41.
constexpr Color appointedColor{0, 104 / 255.F, 53 / 255.F};
constexpr Color availableColor{130 / 255.F, 0, 40 / 255.F};

struct GeneralRow : Row {
    using Row::Row;

    Image portrait{this, "portrait"};
    Label mGeneralName{this, "mGeneralName"};
    Label mGeneralInfo_txt{this, "mGeneralInfo_txt"};
    Panel mGeneralBuyBtn{this, "mGeneralBuyBtn"};  // the button's background
    // A child of the panel above, which must therefore be declared first: members are built in the
    // order of their declaration.
    Button mGeneralBuy{&mGeneralBuyBtn, "choose"};
    Image mGeneralBuyIcon{this, "mGeneralBuyIcon"};
};

// An appointment holds at once, whatever the server answers, and blocks the next one for a day.
class showGameWarRoomGenerals : public PageScreen {
public:
    explicit showGameWarRoomGenerals(Stage& sharedStage)
        : PageScreen(sharedStage, ScreenId::showGameWarRoomGenerals,
                     {.layout = "Generals",
                      .sprite = "icon_generals",
                      .title = Key::GAMEUPDATE1009,
                      .number = ScreenNumber::Generals,
                      .sound = OtherSound::WarRoom}) {
        imageBack.setSprite("icon_war");
        // Counts from 1, as the sprites "general1" to "general24" and GeneralsX do. The number is
        // captured by value, so each button keeps its own after the loop has moved on.
        for (int general = 1; general <= std::ssize(generals); ++general) {
            GeneralRow& row = rows.add(numberText(general));
            row.portrait.setSprite("general" + numberText(general));
            row.mGeneralBuy.setOnClick([this, general] { selectGeneral(general); });
        }
    }

private:
    void onShow() override {
        scrollViewCheck.scrollToTop();
        PageScreen::onShow();
    }

    void onBack() override { returnTo(ScreenId::showGameWarRoom); }

    // Both ways out pass through here to undo the Generals window. No operation belongs to that
    // window, as OperationInfo::window() yields just Conventional or Missiles, so the operation
    // picker would list nothing if the value stayed.
    void returnTo(ScreenId screen) {
        game.windowType = codeOf(WarWindow::Conventional);
        leaveFor(screen);
    }

    void redraw() override {
        PageScreen::redraw();
        // The war menu, which the arrow under the game does not lead to, is the page's own button at its foot.
        imageBack.setText(text(Key::GAMEUPDATE1460));
        imageBack.setSpoken(phrase(Key::phrase_back_to, Key::BACK, Key::war_room));
        warPeace.setText(text(Key::GAMEDETX400));
        warCommitText_generals.setText(lines(Key::GAMEUPDATE1079, Key::GAMEUPDATE1184) + countdown());
        for (std::size_t index = 0; index < generals.size(); ++index) {
            // With GeneralsX at 3, index 2 is marked. At 0 no row matches, since the comparison
            // starts at 1; cmp_equal also keeps a negative value from matching by conversion to
            // unsigned.
            redrawRow(rows[index], generals[index], std::cmp_equal(index + 1, game.GeneralsX));
        }
    }

    // Empty without a general, so that the line above the rows then ends after its fixed texts.
    std::string countdown() const {
        if (game.GeneralsX < 1) return {};
        const auto wait = Map::getCoolDownTimeLeft(services().clock, game.coolDownTime24, Constants::CooldownGenerals);
        return " - " + labelled(Key::multiplayer370, Map::setShipmentTimeText(wait));
    }

    void redrawRow(GeneralRow& row, const General& general, bool isAppointed) {
        row.mGeneralName.setText(text(general.name));
        row.mGeneralInfo_txt.setText(general.bonuses());
        row.mGeneralBuy.setText(text(isAppointed ? Key::GAMEUPDATE1186 : Key::select));
        // Reads the button's label back, so it has to follow the line that sets it.
        row.mGeneralBuy.setSpoken(phrase(Key::phrase_spoken_button_for, row.mGeneralBuy.text(), general.name));
        row.mGeneralBuyBtn.setColor(isAppointed ? appointedColor : availableColor);
        // The cooldown locks each row alike, the appointed general's included.
        row.mGeneralBuy.setInteractable(game.coolDownType24 < 1);
        row.mGeneralBuyIcon.setSprite(isAppointed ? "state_on" : "state_off");
    }

    void selectGeneral(int general) {
        if (game.coolDownType24 != 0) return;
        game.GeneralsX = game.dataSent1 = general;
        game.dataSent2 = game.dataSent3 = 0;
        // Starts from the same server clock that countdown() reads, so the remaining time does not
        // depend on the device's own clock setting. The fields are filled before the launch below.
        startCooldown(game, CooldownSlot::General, Map::getServerTime(services().clock));
        game.activateCoolDownType = codeOf(CooldownSlot::General);
        game.launch(requests::activateCoolDown);
        ownSignals().updateScreen = true;  // the countdown is read when the next frame draws it
    }

    Button imageBack{this, "imageBack", [this] { returnTo(ScreenId::menuSelectWar); }};
    Label warPeace{this, "warPeace"};
    Label warCommitText_generals{this, "warCommitText_generals"};
    Rows<GeneralRow> rows{this, "rows"};
};

}  // namespace

void addGeneralsScreen(Stage& stage) {
    stage.add<showGameWarRoomGenerals>();
}

}  // namespace taldris
