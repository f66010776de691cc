// The list of all alliances, and the list of one alliance's members.

#include "alliances/alliance_frames.h"
#include "alliances/alliance_requests.h"
#include "alliances/alliance_routes.h"
#include "alliances/alliance_texts.h"
#include "alliances/alliances_screens.h"
#include "presentation/full_stops.h"
#include "presentation/map_countries.h"
#include "screens/base/player_row.h"

namespace taldris {
namespace {

using namespace Alliance;

// A row carries no election figures, so those stay as they were last loaded.
void makeCurrent(GameState& game, const TblAlliances& alliance) {
    // One assignment keeps the chosen number and the shown alliance equal. The chosen name is
    // cleared on the next line, so that no name from an earlier choice stands beside the new
    // number.
    game.selectedAllianceID = game.allianceID = alliance.allianceID;
    game.selectedAllianceName.clear();
    game.allianceLeaderID = alliance.allianceLeaderID;
    game.allianceLeaderName = alliance.allianceLeaderName;
    game.allianceLeaderTitle = alliance.allianceLeaderTitle;
    game.allianceLeaderCountry = alliance.allianceLeaderCountry;
    game.allianceJoin = alliance.allianceJoin;
    game.allianceFlag = alliance.allianceFlag;
    game.allianceName = alliance.allianceName;
    game.alliancePassword = alliance.alliancePassword;
    game.allianceDescription = alliance.allianceDescription;
    game.allianceTime = alliance.allianceTime;
    game.allianceMilitaryPower = alliance.allianceMilitaryPower;
    game.allianceEconomyPower = alliance.allianceEconomyPower;
    game.allianceTotalPower = alliance.allianceTotalPower;
    game.allianceBank = alliance.allianceBank;
    game.kickCheck = alliance.kickCheck;
}

// There are two ways from this list to an alliance. The button of a row copies the row into the
// current-alliance fields and opens the information screen directly, while a search goes through
// openHub with the typed number or name.
class showGameAlliancesList : public AllianceList<TblAlliances> {
public:
    explicit showGameAlliancesList(Stage& sharedStage)
        : AllianceList(sharedStage, ScreenId::showGameAlliancesList,
                       {.layout = "FactsList",
                        .sprite = "ui_alliances",
                        .title = [this] { return heading(); },
                        .number = ScreenNumber::Alliances,
                        .sound = OtherSound::Alliances},
                       {.request = requests::AllianceGetListData,
                        .total = &GameState::totalAlliances,
                        .subTitle = Key::multiplayer185,
                        .whenEmpty = Key::multiplayer232}) {
        // The search fields are tied to the game state by member pointers: a typed number belongs
        // to selectedAllianceID and a typed name to searchByAllianceName.
        playerSearch.searchFor({.typedNumber = &GameState::selectedAllianceID,
                                .typedName = &GameState::searchByAllianceName,
                                .numberHint = Key::multiplayer234,
                                .numberButton = Key::multiplayer233,
                                .nameHint = Key::multiplayer230,
                                .nameButton = Key::multiplayer235,
                                .invalidName = Message::InvalidAllianceName});
        // Each search fills one of the two arguments and leaves the other blank. Typing 57 calls
        // openHub with 57 and "", and typing Nomads calls it with 0 and "Nomads". Both name this
        // list as the place to return to.
        playerSearch.searchWith([this](int number) { openHub(*this, number, "", ReturnTo::Alliances); },
                                [this](std::string name) { openHub(*this, 0, std::move(name), ReturnTo::Alliances); },
                                ReturnTo::Alliances);
    }

private:
    // With a total of 0 the title stands alone, so the heading does not announce zero alliances.
    // The constructor passes this method in a lambda, because the total is known only after
    // loading.
    std::string heading() const {
        return total() == 0 ? text(Key::multiplayer229)
                            : phrase(Key::phrase_alliances_now_playing, Key::multiplayer229, "-", Key::multiplayer342,
                                     N0(total()));
    }

    void onShow() override {
        AllianceList::onShow();
        // The member list writes the same field with its own code, so the value tells which of the
        // two lists was shown last.
        game.loadAllianceDataScreen = codeOf(LastList::Alliances);
    }

    void fillRow(ListRow& row, const TblAlliances& alliance) override {
        // The four texts are made once and used twice, for the visible parts of the row and for
        // the spoken text of its button, so the two cannot differ.
        const std::string name = labelled(Key::multiplayer230, alliance.allianceName);
        const std::string members = labelled(Key::multiplayer238, N0(alliance.allianceJoin));
        const std::string bank = labelled(Key::multiplayer256, "$" + N0(alliance.allianceBank));
        const std::string power = lines(labelled(Key::multiplayer104, N0(alliance.allianceMilitaryPower)),
                                        labelled(Key::multiplayer105, N0(alliance.allianceEconomyPower)),
                                        labelled(Key::multiplayer106, N0(alliance.allianceTotalPower)));
        row.picture.setSprite(Map::CountryLeaderImage(alliance.allianceFlag));
        row.heading.setText(name);
        // The lock appears for the value 1 alone; with another value the sign of the row is not
        // touched.
        if (alliance.alliancePassword == 1) row.sign.setSprite("ui_lock");
        row.body.setText(lines(members, bank));
        row.footnote.setText(power);
        // The alliance is captured by value because the click comes after fillRow has returned,
        // when the reference to the row's data may no longer be valid. The capture of this gives
        // access to the shared game state.
        Button& check = row.offer(text(Key::multiplayer353), [this, alliance] {
            makeCurrent(game, alliance);
            open(ScreenId::showGameAllianceInformation);
        });
        // The visible text is the same on the button of each row, so the spoken text carries the
        // row's facts to tell one alliance from another.
        check.setSpoken(words(joinedBy(listComma(), name, members, bank, power), "-", Key::multiplayer353));
    }
};

// Lists the members of the current alliance. The drawing of a row is left to fillPlayerRow, and
// rows and search both give CardOrigin::AllianceMembers, so a player's card gets the same origin
// by either way.
class showGameAllianceMembers : public AllianceList<TblAllianceMembers> {
public:
    explicit showGameAllianceMembers(Stage& sharedStage)
        : AllianceList(sharedStage, ScreenId::showGameAllianceMembers,
                       {.layout = "FactsList",
                        .sprite = "alliance_members",
                        .title = [this] { return heading(); },
                        .number = ScreenNumber::AllianceMembers,
                        .sound = OtherSound::AllianceMembers},
                       {.request = requests::AllianceGetMembersData,
                        .total = &GameState::totalMembers,
                        .subTitle = Key::multiplayer185,
                        .whenEmpty = Key::GAMEUPDATE1432,
                        .hidesPageInputWhenShort = false}) {
        // Unlike the alliance list, which sets up its own number and name search, this one links
        // the player search to a card origin and a place to return to.
        playerSearch.linkTo({CardOrigin::AllianceMembers, ReturnTo::AllianceMembers});
    }

private:
    std::string heading() const {
        // An empty list shows the title alone. Otherwise the heading has three parts: the title,
        // the number of members and the balance, which is taken from the game state and not from
        // the rows.
        if (total() == 0) return text(Key::multiplayer253);
        return lines(Key::multiplayer253, memberCountText(total()), balanceText(game));
    }

    void onShow() override {
        AllianceList::onShow();
        // Must be written on each showing and not once in the constructor, since the alliance list
        // overwrites it whenever that list is shown.
        game.loadAllianceDataScreen = codeOf(LastList::Members);
    }

    // The row comes from the same helper for the whole card, so this method adds nothing of its
    // own but the origin.
    void fillRow(ListRow& row, const TblAllianceMembers& member) override {
        fillPlayerRow(*this, row, member, CardOrigin::AllianceMembers);
    }
};

}  // namespace

void addDirectoryScreens(Stage& stage) {
    stage.add<showGameAlliancesList>();
    stage.add<showGameAllianceMembers>();
}

}  // namespace taldris
