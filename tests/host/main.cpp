#include <gtest/gtest.h>

#include <QGuiApplication>
#include <ctime>

#ifdef __SANITIZE_ADDRESS__
// Freed memory waits in quarantine before it is used again. Kept small, so that the tests that measure how much a
// transfer held see what the transfer held.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=4";
}
#endif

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
