/*
 * Lets the player pick a country at random or by number, on behalf of whichever screen set
 * targetTypeSelection. That value is looked up in a small table that supplies the request, the
 * icon, the number picker's purpose and the screen to go back to. A random pick is accepted just
 * while this menu stays open, by way of a flag that the reply readers in war_requests.cpp check.
 */
#include <algorithm>

#include "screens/base/option_menu.h"
#include "screens/base/picker_purpose.h"
#include "war/target_rules.h"
#include "war/war_requests.h"
#include "war/war_screens.h"

namespace taldris {
namespace {

struct Purpose {
    TargetPurpose code;
    PickerPurpose byNumber;
    const Request* atRandom;
    ScreenId opener;
    ReturnTo returnTo;
    const char* sprite;
};

constexpr Purpose purposes[] = {
    {TargetPurpose::SpyTarget, PickerPurpose::SpyTarget, &requests::SpyGetRandomCountries, ScreenId::showGameSpyCenter,
     ReturnTo::SpyCenter, "ui_target"},
    {TargetPurpose::FramedCountry, PickerPurpose::FramedCountry, &requests::SpyGetRandomCountries,
     ScreenId::showGameSpyCenter, ReturnTo::SpyCenter, "spy_scapegoat"},
    {TargetPurpose::WarTarget, PickerPurpose::WarTarget, &requests::WarGetRandomCountries, ScreenId::showGameWarRoom,
     ReturnTo::WarRoom, "ui_target"},
};

// Chooses a country for the war room or the spy center: at random, or by its player number.
class menuSelectTargetRandomOrID : public OptionMenu {
public:
    explicit menuSelectTargetRandomOrID(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectTargetRandomOrID, {.title = Key::multiplayer247}) {
        options.addOption({.name = "Random", .label = Key::multiplayer360, .choose = [this] { chooseAtRandom(); }});
        options.addOption({.name = "ByNumber", .label = Key::multiplayer361, .choose = [this] { chooseByNumber(); }});
    }

private:
    // Null when targetTypeSelection matches no entry. Otherwise it points into the constant table,
    // so a reply handler may keep it until the answer arrives.
    const Purpose* purpose() const {
        const auto* found = std::ranges::find(purposes, TargetPurpose{game.targetTypeSelection}, &Purpose::code);
        return found == std::end(purposes) ? nullptr : found;
    }

    void onBack() override { leaveFor(purpose() ? purpose()->opener : ScreenId::showGameMainScreen); }
    // Leaving withdraws the question: a reply that comes later is not read into the target's
    // fields.
    void onDisable() override { game.isRandomTargetAwaited = false; }

    void redraw() override {
        OptionMenu::redraw();
        if (!purpose()) return;
        menuIcon.setSprite(purpose()->sprite);
        for (std::size_t index = 0; index < options.size(); ++index) options[index].choose.setSprite(purpose()->sprite);
    }

    void chooseAtRandom() {
        stopSound();
        const Purpose* wanted = purpose();
        // Also while the request of an earlier visit is out, whose reply must not pass for this one's.
        const bool isAsking =
            game.isOut(requests::WarGetRandomCountries) || game.isOut(requests::SpyGetRandomCountries);
        if (!wanted || isAsking) return;
        // Raised before sending, since the reader drops the country found if the flag is down.
        game.isRandomTargetAwaited = true;
        send(*wanted->atRandom,
             {{successCode, [this, wanted] { open(wanted->opener); }},
              {noRandomTargetCode, Message::NoRandomTarget, wanted->returnTo}},
             refusals::ofList);
    }

    // Stores why a number is wanted before the number screen opens, as that screen is shared by
    // the three purposes.
    void chooseByNumber() {
        if (purpose()) game.selectScreenForPlayerID = codeOf(purpose()->byNumber);
        leaveFor(ScreenId::popSelectPlayerNumber);
    }
};

}  // namespace

void addTargetPicker(Stage& stage) {
    stage.add<menuSelectTargetRandomOrID>();
}

}  // namespace taldris
