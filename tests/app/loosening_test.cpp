#include "host/window/loosening.h"

#include <gmock/gmock.h>

#include <QFont>

#include "app/client_test.h"

namespace taldris::test {
namespace {

constexpr char16_t keep = u'\u00A0';

// Measuring needs the application's fonts.
struct LooseningTest : ApplicationTest<> {
    qreal widthOf(const QString& text) const { return metrics.horizontalAdvance(text); }

    QFontMetricsF metrics{QFont(u"Noto Sans"_qs, 16)};
    // Wider than any text here, so that no priced row is parted.
    static constexpr qreal wide = 10'000;
};

// Between labels and figures, each no-break space that holds a figure to its unit, a time's hours to its minutes or
// a name to its player number stays, whatever direction marks stand beside it; every other becomes a blank.
TEST_F(LooseningTest, AtTheLabelsAFigureKeepsItsUnitAndATimeAndANumberedNameStayWhole) {
    const std::pair<QString, QString> cases[]{
        {u"Cost:\u00A0$10\u00A0million"_qs, u"Cost: $10"_qs + keep + u"million"_qs},
        {u"Troops\u00A0gained:\u00A060,000."_qs, u"Troops gained: 60,000."_qs},
        // The time is whole, and the word after it parts from its minutes.
        {u"Within\u00A0Hours:\u00A061\u00A0+\u00A0Minutes:\u00A059\u00A0Hours we attack"_qs,
         u"Within Hours:"_qs + keep + u"61"_qs + keep + u"+"_qs + keep + u"Minutes:"_qs + keep +
             u"59 Hours we attack"_qs},
        {u"Partner:\u00A0Imperra\u00A0(39)"_qs, u"Partner: Imperra"_qs + keep + u"(39)"_qs},
        // Seven digits are no player number.
        {u"Imperra\u00A0(1234567)"_qs, u"Imperra (1234567)"_qs},
        // A unit before its figure, in a line that is already turned right to left.
        {u"mk\u00A0\u20662,500\u2069\u00A0\u05E7\u05F4\u05DE"_qs,
         u"mk"_qs + keep + u"\u20662,500\u2069"_qs + keep + u"\u05E7\u05F4\u05DE"_qs},
    };
    for (const auto& [text, loosenedAtLabels] : cases) {
        EXPECT_EQ(loosened(text, Loosening::labels, metrics, wide), loosenedAtLabels) << text.toStdString();
        EXPECT_EQ(loosened(text, Loosening::none, metrics, wide), text);
        EXPECT_FALSE(loosened(text, Loosening::everywhere, metrics, wide).contains(keep)) << text.toStdString();
    }
}

// A priced row wider than its line puts its price on a line of its own, where its dash stood; a name that is wider
// than the line itself holds each short word in lower case to the word after it. A right-to-left row opens its
// embedding again on the price's line.
TEST_F(LooseningTest, APricedRowWiderThanTheLineBreaksBeforeItsPrice) {
    const QString name = u"Send Economic Aid to the Country"_qs, price = u"$100 million"_qs;
    const QString row = name + u" - "_qs + price;
    EXPECT_EQ(loosened(row, Loosening::labels, metrics, widthOf(row)), row);
    EXPECT_EQ(loosened(row, Loosening::labels, metrics, widthOf(name) + 1), name + u"\n"_qs + price);
    EXPECT_EQ(loosened(u"Lands\n"_qs + row, Loosening::labels, metrics, widthOf(name) - 1),
              u"Lands\nSend Economic Aid to"_qs + keep + u"the"_qs + keep + u"Country\n"_qs + price);

    const QString arabic = u"\u0625\u0631\u0633\u0627\u0644 \u0645\u0646 \u0627\u0644\u0645\u0627\u0644"_qs;
    EXPECT_EQ(loosened(u"\u202B"_qs + arabic + u" \u2013\u00A0$5"_qs, Loosening::labels, metrics, widthOf(arabic) - 1),
              u"\u202B\u0625\u0631\u0633\u0627\u0644 \u0645\u0646"_qs + keep +
                  u"\u0627\u0644\u0645\u0627\u0644\n\u202B$5"_qs);
}

// A caption loosens only as far as its widest piece needs to fit, and a priced row that does not fit always parts
// before its price.
TEST_F(LooseningTest, ACaptionLoosensNoFurtherThanItsWidestPieceNeeds) {
    const QString gained = u"Troops\u00A0gained:\u00A060,000"_qs;
    const QString money = u"Aid:\u00A0$10\u00A0million"_qs;
    const QString row = u"Send Economic Aid to the Country - $100 million"_qs;
    const std::tuple<QString, qreal, Loosening> cases[]{
        {gained, widthOf(gained), Loosening::none},
        {gained, widthOf(u"gained:"_qs), Loosening::labels},
        {money, widthOf(u"$10\u00A0million"_qs) - 1, Loosening::everywhere},
        // Without any no-break space, or with a piece that fits.
        {u"Troops gained: 60,000"_qs, 1, Loosening::none},
        {row, widthOf(row), Loosening::none},
        {row, widthOf(row) - 1, Loosening::labels},
    };
    for (const auto& [text, width, level] : cases) {
        EXPECT_EQ(looseningFor(text, metrics, width), level) << text.toStdString() << " at " << width;
    }
}

}  // namespace
}  // namespace taldris::test
