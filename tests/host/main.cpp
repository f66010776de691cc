#include <gtest/gtest.h>

#include <QGuiApplication>
#include <ctime>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "TEST-2");  // two hours east of Greenwich
    tzset();
    qputenv("http_proxy", "http://127.0.0.1:1");  // whatever is sent through it fails
    qunsetenv("no_proxy");

    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
