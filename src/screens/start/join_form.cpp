/*
 * Builds the form with which a player joins a world: a page with rows for government, leader title
 * and three names, and one entry popup for each name. Page and popups meet only in the game state:
 * a popup writes its name into a field there and opens the page again, and the page reads the
 * fields when it draws. One table of name descriptions drives both the rows and the popups. On
 * submit the choices are checked locally first, then the join request goes out, and only after its
 * success is the new country loaded and the entry message opened.
 */
#include "core/account_requests.h"
#include "presentation/map.h"
#include "screens/base/compose_screen.h"
#include "screens/base/country_load.h"
#include "screens/base/entry_popup.h"
#include "screens/base/typed_name.h"
#include "screens/start/start_rules.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

// One fewer than the name entries ask for: a proposed name may be that short.
constexpr std::size_t shortestJoinName = 3;

// Ties a row of the form to its popup. `field` is a pointer to member, applied to the game state
// with `.*`, so the same code can read and write whichever name the entry stands for.
struct NameChoice {
    const char* name;
    Field<std::string> field;
    Key label;
    Key entered;  // the label inside "Enter ...", where a language may write it in lower case
    const char* sprite;
    ScreenId entry;
    Key firstRule;
    Message refusal;
    ReturnTo backToEntry;
};

// Rows and popups keep references to these entries instead of copies, which holds because the
// array has static storage. The order here is also the order of the name rows on the form.
constexpr std::array nameChoices{
    NameChoice{"LeaderName", &GameState::selectedLeaderName, Key::multiplayer9, Key::entered_leader_name, "ui_player",
               ScreenId::popJoinWorldEnterLeaderName, Key::multiplayer25, Message::InvalidLeaderName,
               ReturnTo::LeaderNameEntry},
    NameChoice{"CountryName", &GameState::selectedCountryName, Key::multiplayer116, Key::entered_country_name,
               "ui_land", ScreenId::popJoinWorldEnterCountryName, Key::multiplayer19, Message::InvalidCountryName,
               ReturnTo::CountryNameEntry},
    NameChoice{"CapitalName", &GameState::selectedCapitalName, Key::multiplayer11, Key::entered_capital_name,
               "ui_capital", ScreenId::popJoinWorldEnterCapitalName, Key::multiplayer24, Message::InvalidCapitalName,
               ReturnTo::CapitalNameEntry},
};

// Keyed by the reply code of the join request. Codes 2 to 12 concern something the player can
// change on the form, so they lead back to it; 13 to 16 name no place to return to.
const Reactions joinRefusals{
    {2, Message::InvalidLeaderName, ReturnTo::JoinWorld},
    {3, Message::InvalidCountryName, ReturnTo::JoinWorld},
    {4, Message::InvalidCapitalName, ReturnTo::JoinWorld},
    {5, Message::NoLeaderTitleChosen, ReturnTo::JoinWorld},
    {6, Message::NoGovernmentChosen, ReturnTo::JoinWorld},
    {7, Message::LeaderNameNotAllowed, ReturnTo::JoinWorld},
    {8, Message::CountryNameNotAllowed, ReturnTo::JoinWorld},
    {9, Message::CapitalNameNotAllowed, ReturnTo::JoinWorld},
    {10, Message::LeaderNameTaken, ReturnTo::JoinWorld},
    {11, Message::CountryNameTaken, ReturnTo::JoinWorld},
    {12, Message::CapitalNameTaken, ReturnTo::JoinWorld},
    {13, Message::AccessDenied},
    {14, Message::AccessDenied},
    {15, Message::ConnectedAccounts},
    {16, Message::WorldClosed},
};

// In UTF-16 units, as the server counts. Only a proposed name can have characters outside ASCII.
std::size_t lengthOf(std::string_view name) {
    constexpr unsigned char continuationMask = 0xC0, continuation = 0x80, firstOfFourBytes = 0xF0;
    std::size_t units = 0;
    // The bytes are read as unsigned, since a plain char may be signed and a byte such as 0xF0
    // would then be negative and fail the comparison below.
    for (const unsigned char byte : name) {
        // Continuation bytes have the form 10xxxxxx and add nothing, so a character is counted
        // once, at its first byte. A sequence of four bytes lies beyond U+FFFF and takes two
        // UTF-16 units. The bytes C3 A9 (é) give 1 + 0 = 1, and F0 9F 98 80 gives 2 + 0 + 0 + 0 =
        // 2.
        if ((byte & continuationMask) != continuation) units += byte >= firstOfFourBytes ? 2 : 1;
    }
    return units;
}

bool isUnfit(const std::string& name) {
    // Both bounds are inclusive: three units pass and two do not, and a name of exactly
    // `longestName` still passes. An empty name is caught by its length.
    return name.find(' ') != std::string::npos || lengthOf(name) < shortestJoinName || lengthOf(name) > longestName;
}

std::string namingRules(Key firstRule) {
    std::string rules = " * " + text(firstRule);
    // Only the first rule differs between the three names; these are common to them all.
    for (const Key rule : {Key::multiplayer20, Key::multiplayer21, Key::multiplayer23, Key::multiplayer16,
                           Key::multiplayer15, Key::multiplayer17}) {
        rules = lines(rules, " * " + text(rule));
    }
    return rules;
}

// popJoinWorldEnterLeaderName, popJoinWorldEnterCountryName and popJoinWorldEnterCapitalName.
class NameEntry : public EntryPopup {
public:
    // `choice` must outlive the popup, because the member and the message lambda both refer to it.
    // The title lambda reads `choice_`, which is bound only after the base class is constructed,
    // so the base constructor must not call it.
    NameEntry(Stage& sharedStage, const NameChoice& choice)
        : EntryPopup(sharedStage, choice.entry,
                     {.sprite = choice.sprite,
                      .title = [this] { return titleText(); },
                      .hint = choice.label,
                      .message = [&choice] { return namingRules(choice.firstRule); }}),
          choice_(choice) {}

private:
    // Leaving this way writes nothing, so the name stored before stays as it was.
    void onBack() override { leaveFor(ScreenId::showGameJoinWorld); }

    // The name is stored even when it is refused.
    void UpdateData(const std::string& typed) override {
        game.*choice_.field = filteredName(typed);
        // The length is taken from the filtered name and not from the typed one, since filtering
        // can change it. After a refusal the error leads back to this same popup.
        if (!hasNameLength(game.*choice_.field)) return showError(choice_.refusal, choice_.backToEntry);
        open(ScreenId::showGameJoinWorld);
    }

    // The stored name follows the prompt, so a player who returns after a refusal sees the text
    // that was refused.
    std::string titleText() const {
        const std::string& stored = game.*choice_.field;
        const std::string title = phrase(Key::phrase_enter, Key::GAMEUPDATE1402, choice_.entered);
        return stored.empty() ? title : title + Key::label_separator + stored;
    }

    const NameChoice& choice_;
};

// The page keeps no choices of its own: the lists and popups that its rows lead to store them in
// the game state, and the row labels are worked out from there whenever they are asked for.
class showGameJoinWorld : public ComposeScreen {
public:
    explicit showGameJoinWorld(Stage& sharedStage)
        : ComposeScreen(
              sharedStage, ScreenId::showGameJoinWorld,
              {.layout = "JoinForm",
               .sprite = "ui_join",
               .title = [] { return phrase(Key::phrase_join_world_title, Key::GAMEUPDATE1272, Key::MULTIPL2); },
               .number = ScreenNumber::JoinWorld,
               .sound = OtherSound::JoinForm,
               .corner = Corner::Back},
              {requests::PostGameJoinWorld, ReturnTo::JoinWorld, Key::start_game}) {
        addChoice({"Government", [this] { return Map::governmentTypeText(game.selectedGovernmentType); },
                   "ui_government", [this] { leaveFor(ScreenId::menuSelectGovernmentType); }},
                  Key::multiplayer12);
        addChoice({"LeaderTitle", [this] { return Map::leaderTitleText(game.selectedLeaderTitle); }, "ui_title",
                   [this] { loadSelectLeaderTitle(); }},
                  Key::multiplayer10);
        for (const NameChoice& choice : nameChoices) {
            addChoice({choice.name, [this, &choice] { return shownName(choice); }, choice.sprite,
                       [this, &choice] { leaveFor(choice.entry); }},
                      choice.label);
        }
        links.addOption({"RandomNames", Key::GAMEUPDATE1403, "ui_dice", [this] { automaticFillNames(); }});
    }

private:
    // A row shows its prompt until the choice is made, and then the choice above the prompt.
    void addChoice(Option option, Key prompt) {
        // While nothing is chosen the label is the prompt itself, and the detail stays empty so
        // that the same words do not stand there twice. The label function is copied into the
        // lambda because `option` is moved away in the next step.
        option.detail = [label = option.label, prompt] { return label() == text(prompt) ? "" : text(prompt); };
        choices.addOption(std::move(option));
    }

    void onShow() override {
        ComposeScreen::onShow();
        stage.notice = {};
    }

    void onBack() override { leaveForStartScreen(); }

    void redraw() override {
        game.getTokensInformation();
        ComposeScreen::redraw();
        subTitle.setText(text(Key::sandbox_2));
        // Index 0 is the link for random names that the constructor adds. A link placed before it
        // would receive this spoken text instead.
        links[0].choose.setSpoken(text(Key::GAMEUPDATE1404));
    }

    std::string shownName(const NameChoice& choice) const {
        // Falls back to the same prompt that addChoice() compares with, so a row whose name is too
        // short looks like one not yet chosen.
        return lengthOf(game.*choice.field) >= shortestName ? game.*choice.field : text(choice.label);
    }

    void loadSelectLeaderTitle() {
        // The title list also serves the own-country card and reads this number to learn who
        // opened it, so it must be set before the list is shown.
        game.updateTitleScreenNum = codeOf(TitleListOpener::JoinForm);
        leaveFor(ScreenId::menuSelectLeaderTitle);
    }

    void automaticFillNames() {
        stopSound();
        // As the only reaction listed, `anyOtherCode` catches whatever code comes back, so the
        // rows are drawn again after a failure too.
        send(requests::PostGameGenerateRandomNames, {{anyOtherCode, [this] { refresh(); }}});
    }

    std::optional<Message> findRefusal() override {
        const int leaderTitle = game.selectedLeaderTitle;
        const int government = game.selectedGovernmentType;
        // The order is the order of precedence: with nothing filled in, the player is told about
        // the leader name first. Title and government count from 1, so the 0 that their lists set
        // on start falls outside the range and reads as not chosen.
        return firstRefusal({{isUnfit(game.selectedLeaderName), Message::InvalidLeaderName},
                             {isUnfit(game.selectedCountryName), Message::InvalidCountryName},
                             {isUnfit(game.selectedCapitalName), Message::InvalidCapitalName},
                             {leaderTitle < 1 || leaderTitle > Map::leaderTitleCount, Message::NoLeaderTitleChosen},
                             {government < 1 || government > governmentTypeCount, Message::NoGovernmentChosen}});
    }

    // A load that is out follows a join that has succeeded.
    bool isSending() const override { return ComposeScreen::isSending() || game.isOut(requests::CountryGetData); }

    void submit() override {
        // A copy, because the shared table is const and the reactions get an action added here.
        Reactions refused = joinRefusals;
        // Must be added before the loop, so that codes outside the table stop the sound as well.
        // The empty action is only a placeholder, which the loop replaces.
        refused.emplace_back(anyOtherCode, Reaction::Action{});
        for (Reaction& reaction : refused) reaction.action = stopSound;
        send(requests::PostGameJoinWorld, {{successCode, [this] { enterNewCountry(); }}}, refused);
    }

    // Joining does not bring the country's data, so that is loaded next, and the message opens
    // only when this second request succeeds as well. Until then isSending() keeps reporting the
    // form as busy.
    void enterNewCountry() {
        stopSound();
        setScreenNumber(ScreenNumber::Home);
        loadOwnCountry(*this, CountryLoad::Home, {{successCode, [this] { open(ScreenId::popEnterGameMessage); }}});
    }
};

}  // namespace

void addJoinForm(Stage& stage) {
    stage.add<showGameJoinWorld>();
    // The same class is added once for each table entry, and the entry's own screen id tells the
    // popups apart.
    for (const NameChoice& choice : nameChoices) stage.add<NameEntry>(choice);
}

}  // namespace taldris
