#include <QGuiApplication>
#include <QStandardPaths>

#include "app/client/client.h"

namespace {

// Qt aborts when it cannot reach a display, with several lines about its plug-ins.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
    if (type != QtFatalMsg) return;
    std::fputs("taldris: cannot open a window: no display answers (see DISPLAY and WAYLAND_DISPLAY)\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

// Qt remarks on every font that it tries in vain for a script, although it then finds one.
void printWhatMatters(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    if (!message.contains("OpenType support missing")) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace taldris;
    return runProgram(Program::Game, argc, argv, [&](const Options& options) {
        const Settings settings = loadSettings(options);

        int ownArguments = 1;
        qInstallMessageHandler(reportMissingDisplay);
        const QGuiApplication application(ownArguments, argv);
        qInstallMessageHandler(printWhatMatters);

        const auto usualFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
        const Client client({.settings = settings, .dataFolder = options.dataFolder.value_or(usualFolder)});
        const int status = QGuiApplication::exec();
        return client.refusal() ? EXIT_FAILURE : status;
    });
}
