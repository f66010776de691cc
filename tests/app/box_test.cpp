#include "host/window/box.h"

#include <gmock/gmock.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/client_test.h"
#include "host/window/item_finder.h"

namespace taldris::test {
namespace {

using testing::Each;

using BoxTest = ApplicationTest<&Box::registerTypes>;

// A row of a list, as the list makes it: its slot is at least a pixel wide until the page around it is arranged, and
// its texts wrap. Laying out a text that wraps at a pixel's width puts each letter on a line of its own, and a screen
// of such rows took tens of milliseconds to open.
constexpr const char* rowInAPage = R"(
import QtQuick
import Taldris

Box {
    width: 300
    Item {
        Layout.fillWidth: true
        implicitHeight: row.implicitHeight
        Box {
            id: row
            horizontal: true
            width: Math.max(1, parent.width)
            Text { objectName: "name"; text: "Industrial research and its long name"; wrapMode: Text.Wrap; Layout.fillWidth: true }
            Text { objectName: "price"; text: "$30,480" }
        }
    }
}
)";

TEST_F(BoxTest, ATextIsGivenOnlyItsFinalWidth) {
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(300, 200);
    QQmlComponent component(&engine);
    component.setData(rowInAPage, {});
    const std::unique_ptr<QObject> page(component.beginCreate(engine.rootContext()));
    ASSERT_NE(page, nullptr) << component.errorString().toStdString();
    auto& pageItem = dynamic_cast<QQuickItem&>(*page);
    pageItem.setParentItem(window.contentItem());
    auto& name = *pageItem.findChild<QQuickItem*>("name");
    std::vector<qreal> widths;
    QObject::connect(&name, &QQuickItem::widthChanged, [&] { widths.push_back(name.width()); });
    component.completeCreate();
    // A box that is being made passes its width down as it comes, and a text lays itself out only as it completes.
    const qreal asCompleted = name.width();
    widths.clear();
    window.show();
    while (!window.isExposed()) QCoreApplication::processEvents();
    drawNow(window);

    // What the price leaves, which it already had as it completed.
    EXPECT_GT(name.width(), 200);
    EXPECT_EQ(asCompleted, name.width());
    EXPECT_THAT(widths, Each(name.width()));
}

}  // namespace
}  // namespace taldris::test
