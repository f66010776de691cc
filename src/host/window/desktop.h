#pragma once

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <latch>
#include <thread>

#include "engine/director.h"
#include "engine/standard_services.h"
#include "host/services/desktop_device.h"
#include "host/services/desktop_url_opener.h"
#include "host/services/mixer_audio.h"
#include "host/services/network_http.h"
#include "host/services/speech_reader.h"
#include "host/services/stand_ins.h"
#include "host/services/system_locale.h"
#include "host/window/chrome.h"
#include "host/window/layout_stack.h"
#include "host/window/qml_host.h"

namespace taldris {

// The window and the services of a desktop computer. It runs a director's frames and draws the scene's views. Where
// the engine keeps its compiled QML is set before, by the program (qml_cache.h), since it goes through the environment.
class Desktop : public QObject {
public:
    struct Setup {
        std::filesystem::path assets;
        std::filesystem::path dataFolder;
        Clock& clock;
        RandomSource& random;
        QSize windowSize{400, 840};
        // Chooses the fonts that Qt may list, before it first lists them.
        std::function<void()> chooseFonts;
    };

    explicit Desktop(const Setup& setup);
    ~Desktop() override;

    Director& director() { return director_; }
    // Shows the window. Frames run from then on, in Qt's event loop. Throws std::runtime_error when the window's layout
    // does not load.
    void open();

    // One frame in which that much time has passed, and whatever follows from it at once.
    void runFrame(float seconds);

    QQuickWindow& window() const { return *window_; }
    // Where the layouts of the shown views stand.
    QQuickItem& stage() const { return *stage_; }
    // A layout in the window that the caller owns, whether or not its view is shown.
    std::unique_ptr<QObject> createLayout(SceneObject& view) { return layouts_->create(view, stage_); }
    // Starts reading a view's layout in the background.
    void prepareLayout(const SceneObject& view) { layouts_->prepare(view.layout()); }
    Bridge& bridge() { return bridge_; }
    Chrome& chrome() { return chrome_; }
    bool isRequestOut() const { return http_.pendingCount() > 0; }
    // True while the layout that the last switch left over waits for the window to draw the new one.
    bool hasLayoutLeftOver() const { return layouts_->hasLeftOver(); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool handleKey(const QKeyEvent& event);
    Chrome& addChrome();
    void makeChromeLayout();
    void connectServices();
    void wake();
    void tick();
    void publish();
    void freeLeftovers();
    void closeUnusedFaces();
    void resetFocus();
    void speakFocusedControl();
    void tellReadersOfTheDrawn();

    // Choosing the fonts, reading their list and compiling the patterns that texts go through take as long as starting
    // QML, so they go side by side. The first layout, which is the first to draw a letter, waits for the choice.
    std::latch fontsChosen_{1};
    std::jthread textReader_;

    FolderFiles files_;
    std::filesystem::path assetsFolder_;
    FolderAssets assets_;
    NetworkHttp http_;
    MixerAudio audio_;
    SystemLocale locale_;
    DesktopDevice device_{files_};
    DesktopUrlOpener urls_;
    SpeechReader reader_;
    StandardErrorLog log_;
    LoggedGameService gameService_{log_};
    GrantedPermissions permissions_;
    PendingShare share_;
    StandInAdverts adverts_;
    Services services_;

    Scene chromeScene_{services_};
    Chrome& chrome_;
    Director director_{services_};

    Bridge bridge_;
    QmlHost qmlHost_;
    QQmlEngine qml_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QObject> chromeLayout_;
    QQuickItem* stage_ = nullptr;
    std::unique_ptr<LayoutStack> layouts_;

    QTimer frameTimer_;
    QElapsedTimer sinceLastFrame_;
    bool wasCovered_ = false;
    bool leftoversToFree_ = false;
    bool drawnSinceSwitch_ = false;
    bool speechWaits_ = false;
    bool hasShownAScreen_ = false;
    bool restyledSinceFacesClosed_ = false;
};

}  // namespace taldris
