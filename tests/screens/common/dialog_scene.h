#pragma once

#include <gtest/gtest.h>

#include "screens/base/screen.h"
#include "support/test_game.h"

namespace taldris::test {

// Stands in for any screen that opens a dialog or is returned to.
class BlankScreen : public Screen {
public:
    BlankScreen(Stage& sharedStage, ScreenId id) : Screen(sharedStage, id, "Blank") {}

private:
    void redraw() override {}
    void onBack() override {}
};

// The common dialogs among blank screens, which leave alone whatever a dialog hands them.
struct DialogScene : testing::Test {
    DialogScene() {
        constexpr ScreenId dialogs[] = {ScreenId::popErrorShow, ScreenId::popMessageSent,
                                        ScreenId::popSelectPlayerNumber, ScreenId::popOptionInformation,
                                        ScreenId::showGamePlayerInformation};
        for (std::size_t index = 0; index < screenCount; ++index) {
            const auto id = static_cast<ScreenId>(index);
            if (std::ranges::count(dialogs, id) == 0) play.stage.add<BlankScreen>(id);
        }
    }

    TestGame play;
    Vek_Handler& game = play.game;
};

}  // namespace taldris::test
