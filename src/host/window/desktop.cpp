#include "host/window/desktop.h"

#include <malloc.h>

#include <QAccessible>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QStandardPaths>

#include "host/window/box.h"
#include "host/window/drawn_text.h"
#include "host/window/line_metrics.h"
#include "host/window/plate.h"
#include "host/window/reader_properties.h"
#include "host/window/sprite_images.h"

namespace taldris {
namespace {

// Input and replies start a frame at once, so the timer only has to serve countdowns and animations.
constexpr int idleFrameMilliseconds = 40;
// A screen may open another from its first frames. Those are run at once, so that no half-made screen is drawn.
constexpr int mostCatchUpFrames = 8;
constexpr int blinkMilliseconds = 50;
constexpr QSize smallestWindow{360, 640};

QString toQString(const std::filesystem::path& path) {
    return QString::fromStdString(std::filesystem::absolute(path).string());
}

}  // namespace

Desktop::Desktop(const Setup& setup)
    : textReader_([this, chooseFonts = setup.chooseFonts] {
          if (chooseFonts) chooseFonts();
          fontsChosen_.count_down();
          QFontDatabase::families();
          prepareFiguresWithLabels();
      }),
      files_(setup.dataFolder),
      assetsFolder_(setup.assets),
      assets_(setup.assets),
      audio_(setup.assets),
      urls_([this] { chrome_.showNotice("No address is set for this link."); }),
      services_{setup.clock, setup.random, http_,   files_,   assets_,      audio_,       locale_, device_,
                urls_,       share_,       reader_, adverts_, gameService_, permissions_, log_},
      chrome_(addChrome()),
      qmlHost_(toQString(setup.assets)) {
    // The look needs no graphics card, and without one the game starts sooner and stays smaller.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    Box::registerTypes();
    Plate::registerType();
    ReaderProperties::registerType();
    LineMetrics::registerType();
    const std::filesystem::path cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
    qml_.addImageProvider(SpriteImages::scheme, new SpriteImages(setup.assets / spriteFolder, cache / "sprites"));
    qml_.addImageProvider(SpriteImages::sheetScheme,
                          new SpriteImages(setup.assets, cache / "sheets", SpriteImages::Fit::Within));
    qml_.addImportPath(toQString(setup.assets / "qml"));
    qmlHost_.serve(qml_);
    bridge_.serve(qml_);
    layouts_ = std::make_unique<LayoutStack>(qml_, bridge_, QUrl::fromLocalFile(toQString(setup.assets / "layouts/")));
    // Read while the game starts, and made when the window opens.
    layouts_->prepare(chrome_.layout());

    chrome_.setActive(true);
    window_ = std::make_unique<QQuickWindow>();
    // Sized before anything is in it, so that the first layouts are not made twice.
    window_->setMinimumSize(smallestWindow);
    window_->resize(setup.windowSize);
    window_->contentItem()->setSize(setup.windowSize);
    window_->setTitle(QCoreApplication::applicationName());
    window_->installEventFilter(this);
    connectServices();
}

// The layouts go before the proxies that they read, and the proxies before the engine that their objects are in.
Desktop::~Desktop() {
    window_->disconnect(this);
    layouts_.reset();
    chromeLayout_.reset();
    bridge_.forgetAll();
}

void Desktop::makeChromeLayout() {
    fontsChosen_.wait();
    chromeLayout_ = layouts_->create(chrome_, window_->contentItem());
    if (!chromeLayout_) throw std::runtime_error("the game's assets are missing from " + assetsFolder_.string());
    stage_ = chromeLayout_->findChild<QQuickItem*>("stage");
}

Chrome& Desktop::addChrome() {
    return chromeScene_.add<Chrome>(
        share_, adverts_,
        Chrome::Hooks{.sendBackKey = [this] { director_.scene().pressKey(KeyCode::Escape); },
                      .takeScreenshot = [this] { return window_->grabWindow(); }});
}

void Desktop::connectServices() {
    bridge_.onInput = http_.onPendingChanged = reader_.onChanged = [this] { wake(); };

    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, &Desktop::tick);
    connect(window_.get(), &QQuickWindow::activeFocusItemChanged, this, &Desktop::speakFocusedControl);
    connect(window_.get(), &QQuickWindow::frameSwapped, this, [this] {
        drawnSinceSwitch_ = true;
        if (speechWaits_ || ReaderProperties::anyWaiting()) wake();
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        director_.scene().setApplicationPaused(state != Qt::ApplicationActive);
    });
}

void Desktop::open() {
    // A loader that would be gone within a blink is not worth drawing.
    sinceLastFrame_.start();
    director_.runFrame(0);
    do {
        director_.runFrame(0);
    } while (director_.isLoading() && sinceLastFrame_.elapsed() < blinkMilliseconds);
    // The layouts of the first screen are read while the window's own is made.
    layouts_->prepare(director_.scene());
    makeChromeLayout();
    tick();
    window_->show();
    window_->requestActivate();
}

void Desktop::wake() {
    frameTimer_.start(0);
}

void Desktop::tick() {
    frameTimer_.start(idleFrameMilliseconds);
    runFrame(static_cast<float>(sinceLastFrame_.restart()) / 1000);
    if (director_.isLoading()) wake();
}

void Desktop::runFrame(float seconds) {
    freeLeftovers();
    tellReadersOfTheDrawn();
    chromeScene_.runFrame(seconds);
    for (int frame = 0; frame <= mostCatchUpFrames; ++frame) {
        const auto changesBefore = director_.scene().changeCount();
        director_.runFrame(frame == 0 ? seconds : 0);
        if (director_.scene().changeCount() == changesBefore) break;
    }
    chrome_.setBusy(isRequestOut());
    publish();

    // The layouts of the rows that were dropped go first, and then the proxies that they read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bridge_.sweep();
}

// A switch leaves the layout that is no longer kept for a later frame: destroying it would hold up the new one's
// first frame by half as long again as making it. Once that frame is drawn, the layout goes. Its script objects still
// wait for the engine to run short, Qt keeps its pictures a while, and glibc keeps the freed pages for itself.
void Desktop::freeLeftovers() {
    if (drawnSinceSwitch_ || !window_->isExposed()) leftoversToFree_ |= layouts_->dropLeftOver();
    if (layouts_->hasLeftOver() || !std::exchange(leftoversToFree_, false)) return;
    qml_.collectGarbage();
    window_->releaseResources();
    closeUnusedFaces();
    malloc_trim(0);
}

void Desktop::publish() {
    const bool listened = QAccessible::isActive();
    ReaderProperties::setReaderOn(reader_.isOn() || listened);
    const bool restyled = qmlHost_.setStyle(director_.scene().textStyle(), reader_.isOn());
    if (restyled) bridge_.markAllChanged();
    restyledSinceFacesClosed_ |= restyled;
    bridge_.publishChanges();
    const bool switched = layouts_->show(director_.scene(), *stage_);
    if (switched) drawnSinceSwitch_ = false;
    const bool coverChanged = std::exchange(wasCovered_, chrome_.coversGame()) != chrome_.coversGame();
    if (switched || restyled || coverChanged) resetFocus();
    // A reader of the desktop may ask at once for what has just been made.
    if (listened) ReaderProperties::handOverWaiting();
    // The first screen leaves nothing behind, so the start is not held up for it.
    leftoversToFree_ |= (switched || restyled) && std::exchange(hasShownAScreen_, true);
}

// Qt keeps every face and every size of letters that it has drawn with until it is told to close them all: a Chinese
// face alone keeps megabytes of its file in memory. Closing them also throws away the letters of the faces still drawn
// with, which every screen would then load and draw again, so they are closed only when a language has gone, or a
// script that no shown or kept layout has drawn for a few screens, such as those of the language menu's names.
void Desktop::closeUnusedFaces() {
    const bool aScriptHasGone = bridge_.takeUnusedScripts();
    if (!std::exchange(restyledSinceFacesClosed_, false) && !aScriptHasGone) return;
    QFont::cleanup();
    bridge_.facesClosed();
}

// Tab starts from the top of whatever has just appeared. The reader goes there by itself.
void Desktop::resetFocus() {
    QMetaObject::invokeMethod(chromeLayout_.get(), "resetFocus");
}

// The speech of a screen that has just been switched to waits for its first frame, which it would otherwise hold up:
// the engine starts at once to turn the text into sound, and on a phone that is another process wanting the
// processor while the screen is made.
void Desktop::speakFocusedControl() {
    speechWaits_ = reader_.isOn();
    if (drawnSinceSwitch_) tellReadersOfTheDrawn();
}

// What the game's own reader and the items' accessibility leave until the window has drawn the screen.
void Desktop::tellReadersOfTheDrawn() {
    if (!drawnSinceSwitch_ && window_->isExposed()) return;
    ReaderProperties::handOverWaiting();
    if (!std::exchange(speechWaits_, false)) return;
    const QQuickItem* focused = window_->activeFocusItem();
    if (focused && reader_.isOn()) reader_.say(focused->property("spokenText").toString());
}

bool Desktop::eventFilter(QObject* /*watched*/, QEvent* event) {
    bool handled = false;
    if (event->type() == QEvent::KeyPress) {
        handled = handleKey(*static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::MouseButtonPress) {
        handled = static_cast<QMouseEvent*>(event)->button() == Qt::BackButton;
        if (handled) chrome_.goBack();
    }
    if (handled) wake();
    return handled;
}

bool Desktop::handleKey(const QKeyEvent& event) {
    static const std::map<int, KeyCode> letterKeys{
        {Qt::Key_A, KeyCode::A}, {Qt::Key_H, KeyCode::H}, {Qt::Key_S, KeyCode::S}};

    const QQuickItem* focused = window_->activeFocusItem();
    const bool isTyping = focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    if (event.isAutoRepeat()) return false;

    if (event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back) {
        chrome_.goBack();
    } else if (chrome_.coversGame()) {
        // What covers the game takes its shortcuts too.
        return false;
    } else if (event.key() == Qt::Key_F1) {
        director_.scene().pressKey(KeyCode::F1);
    } else if (const auto letter = letterKeys.find(event.key()); letter != letterKeys.end() && !isTyping) {
        director_.scene().pressKey(letter->second);
    } else {
        return false;
    }
    return true;
}

}  // namespace taldris
