/*
 * Runs the game offscreen under a driver that reads a script file or, without one, standard input,
 * and writes to standard output.
 */
#include <QGuiApplication>
#include <QTemporaryDir>
#include <fstream>
#include <iostream>

#include "app/client/client.h"
#include "host/window/driver.h"

namespace taldris {
namespace {

// Without a data folder the run uses the scratch folder, which QTemporaryDir removes at the end.
Client::Setup setupOf(const Options& options, const QTemporaryDir& scratch) {
    Client::Setup setup{.settings = loadSettings(options),
                        .dataFolder = options.dataFolder.value_or(scratch.path().toStdString())};
    // Without a seed the one that Setup starts with stays.
    if (options.seed) setup.seed = *options.seed;
    setup.windowSize = tourWindowSize();
    return setup;
}

int drive(const Options& options, char** argv) {
    std::ifstream script;
    if (options.script) script.open(*options.script);
    // A stream that was never opened still tests as good, so this throws only when a script was
    // named, and options.script has a value for the message.
    if (!script) throw std::runtime_error("cannot read " + options.script->string());

    const QTemporaryDir scratch;
    const Client::Setup setup = setupOf(options, scratch);
    runOffscreen(setup.windowSize, scratch.path().toStdString());
    // Qt is shown the program's name alone, so it does not take the other arguments for its own.
    int ownArguments = 1;
    const QGuiApplication application(ownArguments, argv);

    QmlWarnings warnings;
    Client client(setup);
    Driver driver(client.desktop(), client.clock(), warnings, qEnvironmentVariable("TALDRIS_TOUR_PICTURES"));
    const bool succeeded = driver.run(options.script ? script : std::cin, std::cout, options.script.has_value());
    // Only a scripted run can fail by its exit code.
    return succeeded || !options.script ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace taldris

int main(int argc, char** argv) {
    using namespace taldris;
    return runProgram(Program::Driver, argc, argv, [argv](const Options& options) { return drive(options, argv); });
}
