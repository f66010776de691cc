#pragma once

#include <QImage>
#include <QTemporaryDir>
#include <optional>

#include "engine/scene_object.h"
#include "engine/widgets.h"
#include "host/window/stand_in_adverts.h"

namespace taldris {

// What the game has asked to share, until the chrome shows it.
struct PendingShare : ShareSheet {
    std::optional<SharedItems> items;

    void share(const SharedItems& toShare) override { items = toShare; }
};

// What a phone would draw around and over the game: the Back control, the busy bar, notices, the share sheet and a
// stand-in for a rewarded video. It lives in a scene of its own, so that it stays while the game's scenes change.
class Chrome : public SceneObject {
public:
    struct Hooks {
        std::function<void()> sendBackKey;
        std::function<QImage()> takeScreenshot;
    };

    Chrome(Scene& scene, PendingShare& share, StandInAdverts& adverts, Hooks hooks);

    // Closes what lies over the game, or else sends the game the back key.
    void goBack();
    bool coversGame() const { return sharePanel.isActive() || videoPanel.isActive(); }
    bool showsNotice() const { return notice.isActive(); }
    void setBusy(bool busy) { busyBar.setActive(busy); }
    void showNotice(std::string text);

private:
    void onUpdate() override;
    void openShareSheet(const SharedItems& items);
    void closeShareSheet();
    void copyShare();
    void saveShare();
    void drawVideo();

    Button back{this, "windowBack", [this] { goBack(); }};
    Panel busyBar{this, "busyBar"};
    Label notice{this, "notice"};

    Panel sharePanel{this, "sharePanel"};
    Label shareTitle{&sharePanel, "shareTitle"};
    Label shareText{&sharePanel, "shareText"};
    Label shareLink{&sharePanel, "shareLink"};
    RawImage sharePicture{&sharePanel, "sharePicture"};
    Button shareCopy{&sharePanel, "shareCopy", [this] { copyShare(); }};
    Button shareSave{&sharePanel, "shareSave", [this] { saveShare(); }};
    Button shareClose{&sharePanel, "shareClose", [this] { goBack(); }};

    Panel videoPanel{this, "videoPanel"};
    Label videoTitle{&videoPanel, "videoTitle"};
    Label videoCountdown{&videoPanel, "videoCountdown"};
    Slider videoProgress{&videoPanel, "videoProgress"};
    Button videoClose{&videoPanel, "videoClose", [this] { goBack(); }};

    PendingShare& share_;
    StandInAdverts& adverts_;
    Hooks hooks_;
    float noticeSecondsLeft_ = 0;
    bool hasShared_ = false;
    QImage screenshot_;
    std::optional<QTemporaryDir> screenshotFolder_;
};

}  // namespace taldris
