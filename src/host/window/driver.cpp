/*
 * Plays a desktop from a script read line by line and answers each command with one line of JSON.
 * A command name picks a method from a table; a method reports trouble by throwing Failure, which
 * execute turns into an error answer. After each command that succeeds, the frames run until the
 * scene is quiet, newly shown screens are pictured, and QML warnings gathered meanwhile make the
 * command fail. Clicks and keys are sent to the window as Qt events, so they take the route of a
 * player's input. The scene's time moves by the advance command, since waiting runs frames of zero
 * length.
 */
#include "host/window/driver.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSaveFile>

#include "host/window/item_finder.h"

namespace taldris {
namespace {

// Real time, measured apart from the clock that advance moves.
constexpr int longestWaitMilliseconds = 5000;
// A screen may take a few frames from raising a flag to acting on it.
constexpr int quietFramesToSettle = 3;
constexpr int mostWarningsShown = 5;

// Shared by the whole process, since Qt's message handler is a plain function that can carry no
// object.
QStringList collectedWarnings;

// Splits at the first blank and leaves later ones alone: "field two words" gives "field" and "two
// words". Without a blank the second part is empty.
std::pair<QString, QString> splitFirstWord(const QString& text) {
    return {text.section(u' ', 0, 0), text.section(u' ', 1)};
}

// A password reads as one asterisk for each UTF-16 unit, so neither look nor an error of expect
// puts it in an answer. A widget that is neither label nor input reads as empty.
QString textOf(const Widget& widget) {
    if (const auto* label = dynamic_cast<const Label*>(&widget)) return QString::fromStdString(label->displayText());
    const auto* input = dynamic_cast<const InputField*>(&widget);
    const QString typed = input ? QString::fromStdString(input->text()) : QString();
    return input && input->content() == InputField::Content::Password ? QString(typed.size(), u'*') : typed;
}

bool isEnabled(const Widget& widget) {
    const auto* button = dynamic_cast<const Button*>(&widget);
    return !button || button->isInteractable();
}

// The cast relies on each descendant of a view being a Widget. Widgets of a covered view are still
// listed, but as disabled.
void describeWidgets(const Node& view, bool isCovered, QJsonArray& widgets) {
    view.forEachDescendant([&](const Node& node) {
        const auto& widget = static_cast<const Widget&>(node);
        if (!widget.isShown()) return;
        widgets.append(QJsonObject{{"path", QString::fromStdString(widget.path())},
                                   {"kind", QString::fromUtf8(widget.kind())},
                                   {"text", textOf(widget)},
                                   {"enabled", isEnabled(widget) && !isCovered}});
    });
}

}  // namespace

QmlWarnings::QmlWarnings()
    : previous_(qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
          // The file name in the message is what marks it as QML's. Other messages and debug
          // output go on to stderr, as the previous handler is not called meanwhile.
          if (type != QtDebugMsg && message.contains(".qml")) {
              collectedWarnings.append(message);
          } else {
              std::fprintf(stderr, "%s\n", qPrintable(message));
          }
      })) {}

QmlWarnings::~QmlWarnings() {
    qInstallMessageHandler(previous_);
}

// Emptying the list lets the next command answer for its own warnings, and one that repeats in
// every frame is told once.
QStringList QmlWarnings::take() {
    collectedWarnings.removeDuplicates();
    return std::exchange(collectedWarnings, {});
}

bool Driver::run(std::istream& commands, std::ostream& answers, bool stopAtFailure) {
    settle();
    bool allSucceeded = true;
    int lineNumber = 0;
    for (std::string raw; std::getline(commands, raw);) {
        // Blank lines and comments are counted too, so the number in an error is the line's place
        // in the script.
        ++lineNumber;
        const QString line = QString::fromStdString(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;

        QJsonObject answer = execute(line);
        if (!answer["ok"].toBool()) {
            allSucceeded = false;
            answer["error"] = QString("line %1: ").arg(lineNumber) + answer["error"].toString();
        }
        // The flush lets a program at the other end of a pipe read this answer before it sends its
        // next command.
        answers << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
        if (!allSucceeded && stopAtFailure) break;
    }
    return allSucceeded;
}

QJsonObject Driver::execute(const QString& line) {
    // A new command needs an entry here and a method that takes the rest of the line as one
    // string.
    static const std::map<QString, void (Driver::*)(const QString&)> commands{
        {"wait", &Driver::wait}, {"press", &Driver::press},   {"type", &Driver::type},
        {"key", &Driver::key},   {"expect", &Driver::expect}, {"advance", &Driver::advance},
        {"look", &Driver::look}, {"shot", &Driver::shot},     {"pictures", &Driver::pictures}};

    // Set anew for each command, so that look can add its fields to it. A failure replaces it
    // whole, and such fields go with it.
    answer_ = {{"ok", true}};
    try {
        const auto [name, arguments] = splitFirstWord(line);
        if (!commands.contains(name)) throw Failure{"there is no such command"};
        (this->*commands.at(name))(arguments);
        // The order matters: pictures need a settled screen, and warnings are taken last so that
        // those raised while drawing count as well.
        settle();
        pictureNewScreens();
        if (const QStringList warnings = warnings_.take(); !warnings.isEmpty())
            throw Failure{warnings.first(std::min<qsizetype>(warnings.size(), mostWarningsShown)).join("; ")};
    } catch (const Failure& failure) {
        answer_ = {{"ok", false}, {"error", line + ": " + failure.reason + " (on " + shownScreens().join(", ") + ")"}};
    }
    return answer_;
}

// A screen that is still coming in would be pictured half drawn, so its motion is brought to its end at once, which a
// player's window does over a few frames.
void Driver::finishMotion() {
    // Both names are looked up at run time in the layout's QML. A layout without a "moving"
    // property reads as false and is passed over.
    for (QQuickItem* layout : desktop_.stage().childItems()) {
        if (layout->isVisible() && layout->property("moving").toBool())
            QMetaObject::invokeMethod(layout, "finishMotion");
    }
}

void Driver::settle() {
    int quietFrames = 0;
    auto changes = scene().changeCount();
    runUntil([&] {
        // The exchange stores the present count and returns the one from the check before.
        const bool changed = std::exchange(changes, scene().changeCount()) != scene().changeCount();
        const bool busy = desktop_.isRequestOut() || desktop_.director().isLoading() || desktop_.hasLayoutLeftOver();
        quietFrames = changed || busy ? 0 : quietFrames + 1;
        // The count must pass three, so four quiet checks in a row are needed, with three frames
        // between them. One change or a busy desktop starts it again from zero. Running out of
        // time is no failure here.
        return quietFrames > quietFramesToSettle;
    });
    finishMotion();
    drawNow(desktop_.window());
}

bool Driver::runUntil(const std::function<bool()>& condition) {
    // The condition is checked before the deadline, so one that already holds runs no frame, and
    // one met by the last frame still counts.
    for (const QDeadlineTimer deadline(longestWaitMilliseconds); !condition();) {
        if (deadline.hasExpired()) return false;
        // With a request out it sleeps until an event comes instead of spinning; otherwise it
        // handles what is pending and goes on to the next frame.
        QCoreApplication::processEvents(desktop_.isRequestOut() ? QEventLoop::WaitForMoreEvents
                                                                : QEventLoop::AllEvents);
        desktop_.runFrame(0);
    }
    return true;
}

void Driver::wait(const QString& screen) {
    if (!runUntil([&] { return shownScreens().contains(screen); })) throw Failure{"it was not shown"};
}

void Driver::press(const QString& path) {
    Widget& widget = shownWidget(path);
    if (!isEnabled(widget)) throw Failure{"it is disabled"};
    // A row's proxy is a scope's, which counts no clicks.
    const bool isButton = dynamic_cast<Button*>(&widget) != nullptr;
    const auto* proxy = isButton ? dynamic_cast<WidgetProxy*>(&desktop_.bridge().proxyOf(widget)) : nullptr;
    // Read before the click, so that a button whose count stays the same, as when another item
    // takes the click, is reported.
    const int clicksBefore = proxy ? proxy->clickCount() : 0;
    click(widget);
    if (proxy && proxy->clickCount() == clicksBefore) throw Failure{"the click did not reach it"};
}

void Driver::type(const QString& arguments) {
    const auto [path, text] = splitFirstWord(arguments);
    Widget& widget = shownWidget(path);
    if (!dynamic_cast<InputField*>(&widget)) throw Failure{"it is not an input"};
    // The click gives the field the focus, then select-all and backspace clear it, so the text
    // replaces what was there.
    click(widget);
    sendKey(Qt::Key_A, Qt::ControlModifier);
    sendKey(Qt::Key_Backspace, Qt::NoModifier);
    // Goes by code points, so that a character made of two UTF-16 units arrives in one key event.
    for (const char32_t character : text.toUcs4()) {
        sendKey(Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
    }
}

void Driver::key(const QString& name) {
    const QKeySequence keys = QKeySequence::fromString(name);
    // A sequence may hold several combinations, as "Ctrl+K, Ctrl+C" does, and is refused unless it
    // has exactly one. A name of one character also carries itself as typed text; "Return" or
    // "Ctrl+A" carries none.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown) throw Failure{"there is no such key"};
    sendKey(keys[0].key(), keys[0].keyboardModifiers(), name.size() == 1 ? name : QString());
}

void Driver::expect(const QString& arguments) {
    const auto [path, text] = splitFirstWord(arguments);
    const Widget& widget = shownWidget(path);
    // A right-to-left text is drawn in visual order, but a script is written in logical order.
    const auto* label = dynamic_cast<const Label*>(&widget);
    const bool matchesLogically = label && QString::fromStdString(label->text()).contains(text);
    if (!matchesLogically && !textOf(widget).contains(text)) throw Failure{"it reads \"" + textOf(widget) + "\""};
}

void Driver::advance(const QString& seconds) {
    constexpr double longestJump = 1e9;
    bool isNumber = false;
    const double duration = seconds.toDouble(&isNumber);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!isNumber || !(duration >= 0 && duration <= longestJump)) throw Failure{"that is not a number of seconds"};
    // The clock takes milliseconds and the frame seconds: 1.5 moves the clock by 1500 before a
    // frame of 1.5 runs.
    clock_.advance(std::llround(duration * 1000));
    desktop_.runFrame(static_cast<float>(duration));
    // Forgotten so that the same screens are pictured again after the jump in time.
    pictured_.clear();
}

void Driver::look(const QString& /*arguments*/) {
    QJsonArray widgets;
    for (const SceneObject* view : scene().shownViews())
        describeWidgets(*view, desktop_.chrome().coversGame(), widgets);
    describeWidgets(desktop_.chrome(), false, widgets);
    answer_["screens"] = QJsonArray::fromStringList(shownScreens());
    answer_["widgets"] = widgets;
}

// A tour in one language names its pictures after that language, "showGameMainScreen-ru.png", so that they stand
// beside the English ones.
void Driver::pictures(const QString& suffix) {
    static const QRegularExpression plainName(QRegularExpression::anchoredPattern("[A-Za-z0-9-]*"));
    // The suffix becomes part of file names, so dots and path separators are kept out. An empty
    // one passes and ends the use of a suffix.
    if (!plainName.match(suffix).hasMatch()) throw Failure{"a suffix has only letters, digits and hyphens"};
    pictureSuffix_ = suffix.isEmpty() ? QString() : "-" + suffix;
    pictured_.clear();
}

// A picture that the script names takes the tour's suffix before its extension, "report.png" as "report-ru.png".
void Driver::shot(const QString& file) {
    const QFileInfo named(file);
    const QString extension = named.suffix().isEmpty() ? QString() : "." + named.suffix();
    const QString suffixed = QDir(named.path()).filePath(named.completeBaseName() + pictureSuffix_ + extension);
    // A relative name lands in the picture folder, while an absolute one is kept as it is.
    save(picture(), QDir(pictureFolder_).filePath(suffixed));
}

QByteArray Driver::picture() const {
    QBuffer png;
    desktop_.window().grabWindow().save(&png, "PNG");
    return png.data();
}

void Driver::save(const QByteArray& png, const QString& file) {
    // QSaveFile puts the new file in place on commit, so a failed write leaves an earlier picture
    // whole.
    QSaveFile saved(file);
    if (!saved.open(QIODevice::WriteOnly) || saved.write(png) < 0 || !saved.commit()) {
        throw Failure{"the picture could not be saved as " + file};
    }
}

Widget& Driver::shownWidget(const QString& path) const {
    // The game's scene is searched before the chrome's, so a path found in both means the game's
    // widget.
    Node* node = scene().findNode(path.toStdString());
    if (!node) node = desktop_.chrome().scene().findNode(path.toStdString());
    if (!node) throw Failure{"there is no such widget"};
    if (!node->isShown()) throw Failure{"it is hidden"};
    return static_cast<Widget&>(*node);
}

void Driver::click(Widget& widget) {
    const QQuickItem* item = revealItem(desktop_, widget);
    if (!item || !item->isVisible()) throw Failure{"no layout shows it"};
    const QPointF centre = item->mapToScene(item->boundingRect().center());
    // Qt reports the buttons held after the event, hence the left one at the press and none at the
    // release. Both are handled before sendEvent returns, which lets press compare its counts
    // straight away.
    for (const auto& [kind, held] :
         {std::pair{QEvent::MouseButtonPress, Qt::LeftButton}, std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
        QMouseEvent event(kind, centre, centre, desktop_.window().mapToGlobal(centre), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&desktop_.window(), &event);
    }
}

void Driver::sendKey(int code, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const auto kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(kind, code, modifiers, text);
        QCoreApplication::sendEvent(&desktop_.window(), &event);
    }
}

QStringList Driver::shownScreens() const {
    QStringList names;
    for (const SceneObject* view : scene().shownViews()) names.append(QString::fromStdString(view->name()));
    return names;
}

// Of several visits, by this script or another, the picture with the most in it stays: a list with rows, not an empty
// one. Screens as the reader gets them are left to `shot`.
void Driver::pictureNewScreens() {
    const bool isCovered = desktop_.chrome().coversGame() || desktop_.chrome().showsNotice();
    // Returns before pictured_ is updated, so a screen first reached under a cover is still
    // pictured once the cover is gone.
    if (pictureFolder_.isEmpty() || isCovered || scene().services().reader.isOn()) return;
    if (std::exchange(pictured_, shownScreens()) == shownScreens()) return;
    const QByteArray png = picture();
    for (const QString& screen : pictured_) {
        const QFileInfo file(QDir(pictureFolder_), screen + pictureSuffix_ + ".png");
        // The size in bytes stands for how much a picture shows: 90 kB replaces 60 kB, but not the
        // other way round. A file that does not exist has size zero, so the first picture is
        // written.
        if (png.size() > file.size()) save(png, file.filePath());
    }
}

}  // namespace taldris
