/*
 * Shows facts about the game, the device and the connection as plain lines of text. The values are
 * read again at each redraw, so the screen keeps no copy of its own.
 */
#include "core/constants.h"
#include "core/functions.h"
#include "screens/base/page_screen.h"
#include "screens/start/start_screens.h"

namespace taldris {
namespace {

// In the order of `Connection`.
constexpr std::array connectionNames{"NotReachable", "ReachableViaLocalAreaNetwork", "ReachableViaCarrierDataNetwork"};

// The version, the device and the player number, for a support request. Its lines are English in every language.
class showGameCreditScreen : public PageScreen {
public:
    explicit showGameCreditScreen(Stage& sharedStage)
        : PageScreen(
              sharedStage, ScreenId::showGameCreditScreen,
              {.layout = "DeviceInformation", .sprite = "ui_device", .title = Key::credits, .corner = Corner::Back}) {}

private:
    // The page may have been left scrolled down, so each visit starts at the top.
    void onShow() override { scrollViewCheck.scrollToTop(); }
    void onBack() override { leaveForStartScreen(); }

    void redraw() override {
        PageScreen::redraw();
        const Device& device = services().device;
        // Taken once for each redraw, so the metrics, density and size lines all describe the same
        // reading.
        const Display display = device.display();
        subMenuTitle.setText(text(Key::GAMEDETX400));
        // One label holds all four lines, which is why the line breaks are part of the format.
        androidVersion.setText(
            fmt::format("Game: Dravenholt 2027 \r\n Operating System: {}\r\n Game version: {}\r\n PlayerID: {}",
                        device.operatingSystem(), Constants::GameVersionNum, game.uID));
        screenMetrics.setText(
            fmt::format("Screen Metrics - ScreenHeight: {}, ScreenWidth: {}", display.height, display.width));
        screenDensity.setText(fmt::format("Screen Density: {}", display.dotsPerInch));
        screenSize.setText(
            fmt::format("Screen Size: {} x {} @ {}Hz", display.width, display.height, display.refreshRate));
        // The status is used as an index without a range check, so it must lie from 0 to 2 and
        // follow the order of the names: 1 gives ReachableViaLocalAreaNetwork. A new status needs
        // a name in the array.
        networkConnectivityTxt.setText(
            fmt::format("Network Connectivity: {}", connectionNames[NetworkUtil::getConnectionStatus()]));
    }

    Label subMenuTitle{this, "subMenuTitle"};
    Label androidVersion{this, "androidVersion"};
    Label screenMetrics{this, "screenMetrics"};
    Label screenDensity{this, "screenDensity"};
    Label screenSize{this, "screenSize"};
    Label networkConnectivityTxt{this, "networkConnectivityTxt"};
};

}  // namespace

void addDeviceScreen(Stage& stage) {
    stage.add<showGameCreditScreen>();
}

}  // namespace taldris
