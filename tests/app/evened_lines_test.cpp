#include "host/window/evened_lines.h"

#include <gmock/gmock.h>

#include <QFont>

#include "app/client_test.h"

namespace taldris::test {
namespace {

// Measuring needs the application's fonts.
struct EvenedLines : ApplicationTest<> {
    qreal widthOf(const QString& text) const { return metrics.horizontalAdvance(text); }

    QFontMetricsF metrics{QFont(u"Noto Sans"_qs, 16)};
};

// Where a caption evened at about half its width would break inside a name of two capitalised words, it breaks
// before the name instead, where both lines fit; a caption without such a name, or in a script without capitals,
// keeps its evened break.
TEST_F(EvenedLines, AnEvenedCaptionBreaksBesideANameRatherThanInsideIt) {
    const QString offer = u"Offer a United Nations Partnership"_qs;
    const qreal width = widthOf(u"United Nations Partnership"_qs) + 1;
    const qreal evened = widthOf(u"Offer a United"_qs) + 1;
    EXPECT_EQ(nameBreak(offer, metrics, width, evened), u"Offer a "_qs.size());
    EXPECT_EQ(nameBreak(u"Offer a partnership of the nations"_qs, metrics, width, evened), -1);
    // Where the evened line ends before the name, the name is whole already.
    EXPECT_EQ(nameBreak(offer, metrics, width, widthOf(u"Offer a"_qs) + 1), -1);
    EXPECT_EQ(nameBreak(u"向联合国提交伙伴关系"_qs, metrics, width, evened), -1);
    // Lines that Qt wraps at the whole width are not parted inside a name either.
    const QString launched = u"Darivmark launched Ballistic Missiles at Tehuala"_qs;
    const qreal line = widthOf(u"Darivmark launched Ballistic"_qs) + 1;
    EXPECT_EQ(nameBreak(launched, metrics, line, line), u"Darivmark launched "_qs.size());
}

// A label's colon ends a name: "Time to Arrival:" keeps its words on one line over the time that it names, rather than
// part inside itself as though "Arrival: Hours" were a name.
TEST_F(EvenedLines, ANameEndsAtALabelsColon) {
    const QString arrival = u"Time to Arrival: Hours:\u00A024\u00A0+\u00A0Minutes:\u00A00"_qs;
    const qreal width = widthOf(u"Hours: 24 + Minutes: 0"_qs) + 1;
    EXPECT_EQ(nameBreak(arrival, metrics, width, widthOf(u"Time to Arrival:"_qs) + 1), -1);
}

}  // namespace
}  // namespace taldris::test
