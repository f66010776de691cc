/*
 * Opens a window with one line of text, drawn offscreen by the software renderer, and stays alive
 * until its input closes.
 */
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <iostream>

// Prints a line at its first frame, and ends with its standard input.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 400; height: 840; visible: true; Text { text: 'Floor' } }");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().at(0)), &QQuickWindow::frameSwapped, [] {
        // The flush lets a reader on a pipe see the line at once, not when the buffer fills.
        std::cout << "shown" << std::endl;
        std::cin.ignore(std::numeric_limits<std::streamsize>::max());
        QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}
