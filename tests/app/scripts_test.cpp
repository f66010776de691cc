#include <gmock/gmock.h>

#include <QGlyphRun>
#include <QGuiApplication>
#include <QTextLayout>
#include <set>

#include "app/client/client.h"
#include "host/window/qml_host.h"
#include "host/window/visual_text.h"
#include "presentation/language_id.h"
#include "support/language_scene.h"

namespace taldris::test {
namespace {

struct Scripts : testing::Test, LanguageScene {
    static void SetUpTestSuite() {
        runOffscreen();
        static int argumentCount = 1;
        static char name[] = "test";
        static char* arguments[] = {name};
        application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    }
    static void TearDownTestSuite() { application.reset(); }

    static inline std::unique_ptr<QGuiApplication> application;
    QmlHost host{"."};

    // The font of a language's labels, as the window chooses it.
    QFont fontOf(int languageId) {
        language.SetLangugae(languageId);
        host.setStyle(scene.textStyle(), false);
        QFont font(host.property("fontFamily").toString());
        font.setPixelSize(15);
        return font;
    }

    // What a label is given to draw, as the window prepares it.
    QString drawn(std::string_view logical) {
        const QString prepared = QString::fromStdString(scene.prepareText(std::string(logical)));
        return scene.textStyle().rightToLeft ? keepVisualOrder(prepared) : prepared;
    }

    static std::unique_ptr<QTextLayout> laidOut(const QString& text, const QFont& font, qreal width = 1e6) {
        auto layout = std::make_unique<QTextLayout>(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
            line.setLineWidth(width);
        layout->endLayout();
        return layout;
    }

    static std::set<quint32> glyphsOf(const QString& text, const QFont& font) {
        std::set<quint32> glyphs;
        for (const QGlyphRun& run : laidOut(text, font)->glyphRuns()) {
            const QList<quint32> indexes = run.glyphIndexes();
            glyphs.insert(indexes.begin(), indexes.end());
        }
        return glyphs;
    }
};

TEST_F(Scripts, AWordWithALetterThatHasNoPresentationFormIsStillJoined) {
    const QFont font = fontOf(LanguageId::Urdu);
    const std::pair<std::string_view, std::string_view> words[] = {
        {"\u067C\u0648\u0644", "\u067C"},        // teh with ring, at the start
        {"\u0628\u067C\u0628", "\u067C"},        // and in mid-word
        {"\u0646\u063A\u0645\u06C2", "\u06C2"},  // heh goal with hamza, at the end
    };
    for (const auto& [word, letter] : words) {
        // Drawn alone, in a form that the word would hold if it were broken there.
        EXPECT_FALSE(std::ranges::includes(glyphsOf(drawn(word), font), glyphsOf(drawn(letter), font))) << word;
    }
}

}  // namespace
}  // namespace taldris::test
