#pragma once

#include <QJsonObject>
#include <QStringList>
#include <istream>
#include <ostream>

#include "host/window/desktop.h"

namespace taldris {

// Collects Qt's warnings about QML while it lives, instead of printing them.
class QmlWarnings {
public:
    QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    ~QmlWarnings();

    QStringList take();

private:
    QtMessageHandler previous_;
};

// Plays a desktop by text commands, through real mouse and key events. docs/testing.md lists the commands.
class Driver {
public:
    // With a picture folder, every screen that is reached is saved there under its name.
    Driver(Desktop& desktop, SystemClock& clock, QmlWarnings& warnings, QString pictureFolder = {})
        : desktop_(desktop), clock_(clock), warnings_(warnings), pictureFolder_(std::move(pictureFolder)) {}

    // Answers each command with one JSON line. False when one failed.
    bool run(std::istream& commands, std::ostream& answers, bool stopAtFailure);
    QJsonObject execute(const QString& line);
    // Runs frames until no request is out, no redraw is due and no layout is left over from a switch, or for five
    // seconds, and ends the screen's motion.
    void settle();

private:
    struct Failure {
        QString reason;
    };

    void wait(const QString& screen);
    void press(const QString& path);
    void type(const QString& arguments);
    void key(const QString& name);
    void expect(const QString& arguments);
    void advance(const QString& seconds);
    void look(const QString& arguments);
    void shot(const QString& file);
    void pictures(const QString& suffix);

    Scene& scene() const { return desktop_.director().scene(); }
    bool runUntil(const std::function<bool()>& condition);
    void finishMotion();
    Widget& shownWidget(const QString& path) const;
    void click(Widget& widget);
    void sendKey(int code, Qt::KeyboardModifiers modifiers, const QString& text = {});
    QStringList shownScreens() const;
    QByteArray picture() const;
    static void save(const QByteArray& png, const QString& file);
    void pictureNewScreens();

    Desktop& desktop_;
    SystemClock& clock_;
    QmlWarnings& warnings_;
    QString pictureFolder_;
    QString pictureSuffix_;
    QStringList pictured_;
    QJsonObject answer_;
};

}  // namespace taldris
