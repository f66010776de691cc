/*
 * Builds one menu for each entry of a table, in which the player picks a number for a field of the
 * game state. A pick is stored first, and then the menu returns to the join screen.
 */
#include "presentation/map.h"
#include "screens/base/option_menu.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

struct JoinChoice {
    ScreenId id;
    const char* sprite;
    Field<int> field;
    int count;
    // Takes 0 for the menu's title and 1 to count for its rows.
    std::string (*nameOf)(int);
};

// The menus keep references to these entries in their callbacks, so the array must outlive them.
constexpr std::array joinChoices{
    JoinChoice{ScreenId::menuSelectGovernmentType, "ui_united_nations", &GameState::selectedGovernmentType, 8,
               Map::governmentTypeText},
    JoinChoice{ScreenId::menuSelectLeaderTitle, "ui_leader", &GameState::selectedLeaderTitle, Map::leaderTitleCount,
               Map::leaderTitleText},
};

class JoinChoiceMenu : public OptionMenu {
public:
    JoinChoiceMenu(Stage& sharedStage, const JoinChoice& choice)
        : OptionMenu(sharedStage, choice.id,
                     {.sprite = choice.sprite, .title = [&choice] { return choice.nameOf(0); }}) {
        // Starts at 1 because 0 names the title, and includes count itself.
        for (int type = 1; type <= choice.count; ++type) {
            options.addOption({std::to_string(type), [&choice, type] { return choice.nameOf(type); }, choice.sprite,
                               [this, &choice, type] {
                                   game.*choice.field = type;
                                   onBack();
                               }});
        }
    }

private:
    void onBack() override { leaveFor(ScreenId::showGameJoinWorld); }
};

}  // namespace

void addJoinChoices(Stage& stage) {
    for (const JoinChoice& choice : joinChoices) stage.add<JoinChoiceMenu>(choice);
}

}  // namespace taldris
