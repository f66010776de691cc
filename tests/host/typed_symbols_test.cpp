// What a player may type into a free text is drawn from the game's fonts or those it falls back on, never as a box.

#include <gmock/gmock.h>

#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>

namespace taldris::test {
namespace {

// The indexes of the glyphs that draw a text, after the fallback to other fonts. Index 0 is the box of a missing one.
std::vector<quint32> glyphsOf(const QString& text, const QString& family) {
    QTextLayout layout(text, QFont(family));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) glyphs.push_back(glyph);
    }
    return glyphs;
}

TEST(TypedSymbols, EmojiAndOtherSymbolsHaveGlyphsInEveryScriptsFont) {
    constexpr const char* symbols[] = {
        "🌅", "👍", "😀", "🇩🇪", "❤️", "🏳️‍🌈", "👩‍💻", "⚔", "★", "✓", "☎", "✉", "♞", "→", "∞", "€",
        "©", "°", "½", "™",  "♪"};
    for (const char* family : {"Noto Sans", "Noto Sans Arabic", "Noto Sans Hebrew", "Noto Sans Thai"}) {
        for (const char* symbol : symbols) {
            EXPECT_THAT(glyphsOf(QString::fromUtf8(symbol), family), testing::Not(testing::Contains(0U)))
                << family << ": " << symbol;
        }
    }
}

}  // namespace
}  // namespace taldris::test
