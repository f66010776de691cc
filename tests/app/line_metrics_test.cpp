#include "host/window/line_metrics.h"

#include <gmock/gmock.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <cmath>

#include "app/client_test.h"

namespace taldris::test {
namespace {

using LineMetricsTest = ApplicationTest<&LineMetrics::registerType>;

// A line of Latin, a line of Hindi alone, whose face stands lower than the family's own, and a line that starts in
// Latin before its Hindi, in one family.
constexpr const char* lines = R"(
import QtQuick
import Taldris

Column {
    width: 300
    Repeater {
        model: ["Daily Bonus", "दैनिक बोनस", "Daily दैनिक बोनस"]
        Text {
            required property string modelData
            objectName: modelData
            text: modelData
            font { family: "Noto Sans"; pixelSize: 16 }
            LineMetrics {}
        }
    }
}
)";

// Only a line set wholly in the lower face sags, and it is drawn lower by its sag in whole pixels, so that its letters
// stand in the middle of their line as Latin ones do.
TEST_F(LineMetricsTest, OnlyALineInALowerFaceIsDrawnLowerByItsSag) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(lines, {});
    const std::unique_ptr<QObject> column(component.create());
    ASSERT_NE(column, nullptr) << component.errorString().toStdString();
    const auto sagOf = [&](const char* text) {
        const QList<QQuickItem*> shown = dynamic_cast<QQuickItem&>(*column).childItems();
        QQuickItem* item = *std::ranges::find(shown, QString::fromUtf8(text), &QQuickItem::objectName);
        const qreal sag = item->findChild<LineMetrics*>()->sag();
        const qreal drawnLower = item->mapToItem(item->parentItem(), QPointF(0, 0)).y() - item->y();
        return std::pair{sag, drawnLower};
    };
    EXPECT_EQ(sagOf("Daily Bonus"), std::pair(0.0, 0.0));
    EXPECT_EQ(sagOf("Daily दैनिक बोनस"), std::pair(0.0, 0.0));
    const auto [sag, drawnLower] = sagOf("दैनिक बोनस");
    EXPECT_GT(sag, 0);
    EXPECT_EQ(drawnLower, std::floor(sag + 0.5));
}

}  // namespace
}  // namespace taldris::test
