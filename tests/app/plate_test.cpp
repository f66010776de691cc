#include "host/window/plate.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <string>
#include <vector>

#include "app/client_test.h"
#include "host/window/item_finder.h"

namespace taldris::test {
namespace {

using PlateTest = ApplicationTest<&Plate::registerType>;

// A plate is drawn as a Rectangle of the same look is: a card, a focused button, an edge alone, a pill, a fill that
// lets the ground through, a shape too small for its radius, and a square one.
const std::vector<std::string> looks{
    R"(width: 140; height: 60; radius: 12; color: "#18243a"; border.color: "#26365a")",
    R"(width: 140; height: 44; radius: 10; color: "#e8b44c"; border.color: "#eef2f8"; border.width: 3)",
    R"(width: 140; height: 44; radius: 12; color: "transparent"; border.color: "#26365a")",
    R"(width: 44; height: 24; radius: 12; color: "#e8b44c")",
    R"(width: 140; height: 50; radius: 12; color: "#8018243a"; border.color: "#26365a")",
    R"(width: 20; height: 10; radius: 12; color: "#a4462a"; border.color: "#26365a")",
    R"(width: 140; height: 40; color: "#27487c"; border.color: "#eef2f8"; border.width: 2)",
};

// Each look as a Rectangle in the left column and as a Plate in the right one, on the ground.
QByteArray bothColumns() {
    std::string scene =
        "import QtQuick\nimport Taldris\nItem {\n"
        "    Rectangle { width: 300; height: 420; color: \"#0e1726\" }\n";
    for (const auto& [type, x] : {std::pair{"Rectangle", 0}, std::pair{"Plate", 150}}) {
        scene += fmt::format("    Column {{ x: {}; spacing: 8\n", x);
        for (const std::string& look : looks) scene += fmt::format("        {} {{ {} }}\n", type, look);
        scene += "    }\n";
    }
    return QByteArray::fromStdString(scene + "}\n");
}

TEST_F(PlateTest, LooksAsARectangleOfTheSameLookDoes) {
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(300, 420);
    QQmlComponent component(&engine);
    component.setData(bothColumns(), {});
    const std::unique_ptr<QObject> scene(component.create());
    ASSERT_NE(scene, nullptr) << component.errorString().toStdString();
    qobject_cast<QQuickItem*>(scene.get())->setParentItem(window.contentItem());
    window.show();
    while (!window.isExposed()) QCoreApplication::processEvents();
    drawNow(window);

    const QImage drawn = window.grabWindow();
    const QImage rectangles = drawn.copy(0, 0, 150, 420);
    const QImage plates = drawn.copy(150, 0, 150, 420);
    EXPECT_EQ(plates, rectangles);
    // Not both blank.
    EXPECT_NE(rectangles.pixel(70, 30), drawn.pixel(149, 419));
}

}  // namespace
}  // namespace taldris::test
