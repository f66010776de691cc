#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "app/client/client.h"
#include "host/window/driver.h"
#include "support/temporary_folder.h"

namespace taldris::test {

// The real client, offscreen, on an empty data folder.
struct ClientTest : testing::Test {
    static void SetUpTestSuite() {
        runOffscreen();
        static int argumentCount = 1;
        static char name[] = "test";
        static char* arguments[] = {name};
        application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    }
    static void TearDownTestSuite() { application.reset(); }

    explicit ClientTest(QSize window = phoneWindowSize)
        : client{{.settings = loadSettings({}), .dataFolder = folder.path(), .seed = 1, .windowSize = window}} {
        driver.settle();
    }

    Scene& scene() { return client.desktop().director().scene(); }

    static inline std::unique_ptr<QGuiApplication> application;
    TemporaryFolder folder;
    QmlWarnings warnings;
    Client client;
    Driver driver{client.desktop(), client.clock(), warnings};
};

// The application alone, for the tests of what QML draws and of measuring texts, with the QML types that they make.
template <void (*... registerTypes)()>
struct ApplicationTest : testing::Test {
    static void SetUpTestSuite() {
        ClientTest::SetUpTestSuite();
        (registerTypes(), ...);
    }
    static void TearDownTestSuite() { ClientTest::TearDownTestSuite(); }
};

}  // namespace taldris::test
