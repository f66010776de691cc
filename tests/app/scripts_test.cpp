#include <gmock/gmock.h>

#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <map>
#include <ranges>
#include <set>

#include "app/client/client.h"
#include "host/window/drawn_text.h"
#include "host/window/qml_host.h"
#include "presentation/language_id.h"
#include "support/language_scene.h"

namespace taldris::test {
namespace {

using testing::Contains;
using testing::Not;

struct Sample {
    std::string_view code;
    std::string_view words;
    std::string_view family;  // of the face that draws them
};

// A few words of each language, with the letters that its script is hard on: conjuncts, vowel signs, stacked
// diacritics, local letters.
const Sample samples[] = {
    {"en", "Your country needs more money", "Noto Sans"},
    {"tr", "İttifak savaşı ağır değil, ülkeniz güçlü", "Noto Sans"},
    {"az", "Azərbaycan ordusu güclüdür, şəhər", "Noto Sans"},
    {"id", "Negara Anda membutuhkan uang", "Noto Sans"},
    {"ms", "Negara anda memerlukan wang", "Noto Sans"},
    {"vi", "Đất nước của bạn cần thêm tiền để mua những vũ khí mới ở Việt Nam", "Noto Sans"},
    {"ru", "Вашей стране нужны деньги", "Noto Sans"},
    {"bg", "Вашата държава се нуждае от пари", "Noto Sans"},
    {"sr", "Србија ђак ћуприја џамија љубав њива", "Noto Sans"},
    {"el", "Άμυνα έδαφος ήττα ίδιο όπλα ύλη ώρα ΐ ΰ", "Noto Sans"},
    {"es", "Añadir un ejército más", "Noto Sans"},
    {"pt", "Exército e ação não", "Noto Sans"},
    {"nl", "België één leger", "Noto Sans"},
    {"fr", "L'armée française doit être prête", "Noto Sans"},
    {"de", "Größe der Übungen", "Noto Sans"},
    {"pl", "Państwo żołnierz źródło", "Noto Sans"},
    {"bs", "Država čovjek šuma đak ćup", "Noto Sans"},
    {"cs", "Armáda řeka dům", "Noto Sans"},
    {"hu", "Ország hadsereg őrség műszaki", "Noto Sans"},
    {"it", "Città perché più", "Noto Sans"},
    {"ar", "الدولة تحتاج إلى المال في لبنان", "Noto Sans Arabic"},
    {"fa", "کشور شما به پول نیاز دارد مونته‌نگرو", "Noto Sans Arabic"},
    {"ur", "آپ کے ملک کو پیسوں کی ضرورت ہے بڑے ٹیکے ڈالر تھا گئے کرۂ ټول", "Noto Sans Arabic"},
    {"he", "המדינה שלך צריכה כסף", "Noto Sans Hebrew"},
    {"zh-Hans", "你的国家需要更多资金，战争", "Noto Sans CJK SC"},
    {"zh-Hant", "你的國家需要更多資金，戰爭", "Noto Sans CJK TC"},
    {"th", "ประเทศของคุณต้องการเงินเพิ่มเติม", "Noto Sans Thai"},
    {"hi", "आपके देश को पैसे की ज़रूरत है क्षेत्र राष्ट्र युद्ध", "Noto Sans Devanagari"},
    {"bn", "আপনার দেশের টাকা দরকার যুদ্ধ রাষ্ট্র ক্ষমতা", "Noto Sans Bengali"},
};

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

    // What a label is given to draw, as the window's bridge prepares it.
    QString drawn(std::string_view logical) {
        const QString held = keepFiguresWithLabels(QString::fromUtf8(logical.data(), qsizetype(logical.size())));
        return QString::fromStdString(scene.prepareText(held.toStdString())).remove(u'\r');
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
    // Laid out at every width from a few letters to the whole line, each of which ends a line somewhere else: the
    // first line that starts between `start` and `end`, as "before / after at width", or nothing.
    static std::string firstBreakInside(const QString& text, qsizetype start, qsizetype end, const QFont& font) {
        constexpr int narrowest = 40;
        constexpr int widest = 320;
        for (int width = narrowest; width <= widest; ++width) {
            const std::unique_ptr<QTextLayout> layout = laidOut(text, font, width);
            for (int index = 1; index < layout->lineCount(); ++index) {
                const int lineStart = layout->lineAt(index).textStart();
                if (lineStart <= start || lineStart >= end) continue;
                return (text.left(lineStart) + u" / "_qs + text.mid(lineStart)).toStdString() + " at " +
                       std::to_string(width);
            }
        }
        return {};
    }
};

TEST_F(Scripts, EveryLanguageIsDrawnInTheFaceOfItsScriptWithNoLetterMissing) {
    for (const OfferedLanguage& offered : offeredLanguages) {
        const auto sample = std::ranges::find(samples, offered.code, &Sample::code);
        ASSERT_NE(sample, std::end(samples)) << "no sample of " << offered.code;
        QFont font = fontOf(offered.id);
        const QString text = drawn(sample->words);
        for (const bool bold : {false, true}) {
            font.setBold(bold);
            const std::unique_ptr<QTextLayout> layout = laidOut(text, font);
            for (qsizetype at = 0; at < text.size(); ++at) {
                if (!text[at].isLetter() && !text[at].isMark()) continue;
                const QString where = text.mid(at, 1) + " of " + text + (bold ? " in bold" : "");
                for (const QGlyphRun& run : layout->glyphRuns(static_cast<int>(at), 1)) {
                    const QRawFont face = run.rawFont();
                    EXPECT_EQ(face.familyName().toLower().toStdString(),
                              QString::fromUtf8(sample->family).toLower().toStdString())
                        << where.toStdString();
                    EXPECT_THAT(run.glyphIndexes(), Not(Contains(0u))) << where.toStdString();
                    // A mark that the face cannot put on its letter stands on a dotted circle.
                    const quint32 dottedCircle = face.glyphIndexesForString(u"\u25CC"_qs).value(0, 0);
                    if (dottedCircle != 0) {
                        EXPECT_THAT(run.glyphIndexes(), Not(Contains(dottedCircle))) << where.toStdString();
                    }
                }
            }
        }
    }
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// A line of a text as it stands on the screen, from left to right: the glyph of each figure, sign, bracket, blank and
// Latin letter as the character that it draws, and each word of right-to-left letters as one "*".
std::string onScreen(const QString& text, const QFont& font, int lineIndex) {
    const QString plain = QString(text).replace(QChar::Nbsp, u' ').replace(u'\n', QChar::LineSeparator);
    const std::unique_ptr<QTextLayout> layout = Scripts::laidOut(plain, font);
    std::vector<std::pair<qreal, char32_t>> glyphs;
    for (const QGlyphRun& run : layout->lineAt(lineIndex).glyphRuns()) {
        std::map<quint32, char32_t> drawing;
        for (const char32_t character : plain.toUcs4()) {
            const auto direction = QChar::direction(character);
            if (direction == QChar::DirR || direction == QChar::DirAL ||
                QChar::category(character) == QChar::Other_Format)
                continue;
            const QList<quint32> glyph = run.rawFont().glyphIndexesForString(QString::fromUcs4(&character, 1));
            if (!glyph.isEmpty() && glyph.front() != 0) drawing.emplace(glyph.front(), character);
        }
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(run.glyphIndexes());
        for (qsizetype at = 0; at < run.glyphIndexes().size(); ++at) {
            if (advances[at].x() <= 0) continue;  // a direction mark or a vowel mark
            const auto found = drawing.find(run.glyphIndexes()[at]);
            glyphs.emplace_back(run.positions()[at].x(), found == drawing.end() ? U'*' : found->second);
        }
    }
    std::ranges::stable_sort(glyphs, {}, &std::pair<qreal, char32_t>::first);
    std::u32string seen;
    for (const auto& [x, character] : glyphs) {
        if (character != U' ' && (character != U'*' || !seen.ends_with(U'*'))) seen += character;
    }
    return QString::fromStdU32String(seen).toStdString();
}

// A sign, a dollar, a name with its player number, and a date with its time each read left to right within a
// right-to-left line, in front of or after the words as the logical order puts them.
TEST_F(Scripts, ARightToLeftLineKeepsItsFiguresAndNamesInTheirOwnOrder) {
    const std::string civilians = "\u0627\u0644\u0645\u062F\u0646\u064A\u0648\u0646";  // المدنيون
    const std::string money = "\u0627\u0644\u0645\u0627\u0644", million = "\u0645\u0644\u064A\u0648\u0646";
    const std::string from = "\u0627\u0632", date = "\u062A\u0627\u0631\u06CC\u062E";  // از, تاریخ
    const std::string land = "\u05E9\u05D8\u05D7";                                     // שטח
    const struct {
        const char* what;
        int languageId;
        std::string logical, seen;
        int line = 0;
    } cases[] = {
        {"a signed figure", LanguageId::Arabic, civilians + " +1,250", "+1,250 *"},
        {"a signed sum", LanguageId::Persian, money + " +$1,000 " + million, "* +$1,000 *"},
        {"in Urdu", LanguageId::Urdu, civilians + " +1,250", "+1,250 *"},
        {"on a further line", LanguageId::Arabic, money + "\r\n" + civilians + " +1,250\r\n" + money, "+1,250 *", 1},
        {"a minus and a percentage", LanguageId::Arabic, money + " -5 (+10%)", "(+10%) -5 *"},
        {"a hyphen after a letter", LanguageId::Hebrew, land + " \u05D5-59 " + land, "* 59-*"},
        {"in Hebrew", LanguageId::Hebrew, land + " +50 / " + land + " +25", "+25 * / +50 *"},
        {"a name and its number", LanguageId::Urdu, money + " Darivmark (42) " + million, "* Darivmark (42) *"},
        {"a name, a dash and a number", LanguageId::Persian, from + " Serravia - 37", "Serravia - 37 *"},
        {"a date and its time", LanguageId::Persian, date + ": 12/29/2026 10:37:05 AM", "12/29/2026 10:37:05 AM :*"},
        {"a line in English", LanguageId::Arabic, "Money: $5 (max).", "Money: $5 (max)."},
    };
    for (const auto& [what, languageId, logical, seen, line] : cases) {
        const QFont font = fontOf(languageId);
        // The blanks are left out, as Qt draws a direction mark as one, with no width.
        EXPECT_EQ(onScreen(drawn(logical), font, line), withoutBlanks(seen)) << what;
    }
}

// The Devanagari face has no bullet nor dollar sign, which would otherwise come from the Chinese one, in its wide
// forms and with its taller lines.
TEST_F(Scripts, ASignThatTheDevanagariFaceLacksIsDrawnInTheBuiltInFace) {
    const QFont font = fontOf(LanguageId::Hindi);
    for (const QString& text : {u"• चालें"_qs, u"$300 मिलियन"_qs}) {
        for (const QGlyphRun& run : laidOut(text, font)->glyphRuns(0, 1))
            EXPECT_EQ(run.rawFont().familyName().toStdString(), "Noto Sans") << text.toStdString();
    }
}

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

TEST_F(Scripts, ThaiWrapsBetweenWords) {
    const QStringList words = {u"ประเทศ"_qs, u"ของ"_qs, u"คุณ"_qs, u"ต้องการ"_qs, u"เงิน"_qs,
                               u"เพิ่มเติม"_qs, u"เพื่อ"_qs, u"ซื้อ"_qs, u"อาวุธ"_qs,   u"ใหม่"_qs};
    const QFont font = fontOf(LanguageId::Thai);
    const QString sentence = drawn(words.join(QString()).toStdString());
    std::set<qsizetype> wordStarts;
    for (qsizetype start = 0; const QString& word : words) {
        wordStarts.insert(start);
        start += word.size();
    }
    for (const qreal width : {60.0, 90.0, 140.0}) {
        const std::unique_ptr<QTextLayout> layout = laidOut(sentence, font, width);
        EXPECT_GT(layout->lineCount(), 2) << width;
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            if (index > 0) {
                EXPECT_TRUE(wordStarts.contains(line.textStart())) << line.textStart() << " in " << width;
            }
            EXPECT_LE(line.naturalTextWidth(), width);
        }
    }
}

// The line breaker's own dictionary parts these compounds of the game's texts, which a reader takes as one word.
TEST_F(Scripts, ThaiKeepsTheGamesCompoundsWholeAtALinesEnd) {
    struct Line {
        std::u16string_view text;
        std::u16string_view compound;
    };
    const Line lines[] = {
        {u"ประเทศนอร์แลนด์ได้ยื่นคำร้องต่อสหประชาชาติ", u"คำร้อง"},
        {u"เรากำลังถูกโจมตี โปรดส่งความช่วยเหลือโดยด่วน", u"ความช่วยเหลือ"},
        {u"ส่งความช่วยเหลือทางเศรษฐกิจแก่ประเทศ", u"ความช่วยเหลือ"},
        {u"เวลาที่เหลือของการเลือกตั้ง", u"เวลาที่เหลือ"},
        {u"ได้รับชัยชนะอย่างยากลำบากเหนือประเทศ", u"ยากลำบาก"},
        {u"กำลังทางเศรษฐกิจของประเทศ", u"กำลังทางเศรษฐกิจ"},
        {u"ลงมติ เห็นชอบ", u"เห็นชอบ"},
        {u"ท่านมีโทเค็นไม่พอ", u"โทเค็น"},
    };
    const QFont font = fontOf(LanguageId::Thai);
    for (const auto& [text, compound] : lines) {
        const QString sentence = drawn(QString::fromStdU16String(std::u16string(text)).toStdString());
        const qsizetype start = sentence.indexOf(QString::fromStdU16String(std::u16string(compound)));
        ASSERT_GE(start, 0);
        const std::string split = firstBreakInside(sentence, start, start + qsizetype(compound.size()), font);
        EXPECT_TRUE(split.empty()) << split;
    }
}

// Each piece stays on one line at every width that can hold it: the held part of a text, from its first character to
// its last, which no line may start inside.
struct HeldPiece {
    int languageId;
    std::u16string_view text;
    std::u16string_view piece;
};

void expectUnbroken(Scripts& scripts, const HeldPiece& held) {
    const QFont font = scripts.fontOf(held.languageId);
    const QString text = scripts.drawn(QString::fromStdU16String(std::u16string(held.text)).toStdString());
    // Drawn alone, a right-to-left piece is a line of its own, in its own embedding.
    const QString piece = scripts.drawn(QString::fromStdU16String(std::u16string(held.piece)).toStdString())
                              .remove(QRegularExpression(u"[\u202A-\u202E\u2066-\u2069]"_qs));
    const auto plain = [](QString drawnText) { return drawnText.replace(QChar::Nbsp, u' '); };
    const qsizetype start = plain(text).indexOf(plain(piece));
    ASSERT_GE(start, 0) << piece.toStdString() << " in " << text.toStdString();
    const std::string split = Scripts::firstBreakInside(text, start, start + piece.size(), font);
    EXPECT_TRUE(split.empty()) << split;
}

// A time, a price and a player number stay on their line, and so do the game's own Chinese terms, though Qt may end
// a Chinese line between any two characters.
TEST_F(Scripts, ATimeAPriceANumberAndATermStayOnTheirLine) {
    const HeldPiece pieces[] = {
        {LanguageId::English, u"Time Left: Hours: 69 + Minutes: 59", u"Hours: 69 + Minutes: 59"},
        {LanguageId::English, u"Hall of Fame Countdown: Hours: 167 + Minutes: 59", u"Hours: 167 + Minutes: 59"},
        {LanguageId::English, u"Economic Intelligence - $10 million", u"Economic Intelligence"},
        {LanguageId::English, u"Economic Intelligence - $10 million", u"- $10 million"},
        {LanguageId::English, u"Attack the Country - $100 million", u"Attack the Country"},
        {LanguageId::English, u"The Honorable Emir Odalys of Costaverna 15", u"Costaverna 15"},
        {LanguageId::ChineseT, u"剩餘時間: 小時: 69 + 分鐘: 59", u"小時: 69 + 分鐘: 59"},
        {LanguageId::Thai, u"เวลาที่เหลือ: ชั่วโมง: 69 + นาที: 59", u"ชั่วโมง: 69 + นาที: 59"},
        {LanguageId::Russian, u"Экономическая разведка - $10 миллионов", u"Экономическая разведка"},
        {LanguageId::ChineseT, u"Norland 提出了請求", u"請求"},
        {LanguageId::ChineseT, u"Norland 提出了請求", u"提出"},
        {LanguageId::ChineseT, u"剩餘時間: 小時: 69", u"小時"},
        {LanguageId::ChineseS, u"向联合国提交的提案", u"提案"},
        {LanguageId::ChineseS, u"联盟银行的存款", u"联盟银行"},
        {LanguageId::ChineseS, u"摩诃罗阇 Ada 的首都", u"摩诃罗阇"},
        {LanguageId::ChineseS, u"摩诃罗阇 Ada 的首都", u"首都"},
        {LanguageId::ChineseS, u"最高出价的玩家", u"出价"},
        // So do the other words of its texts, as the build found them, and those that the build's dictionary parts.
        {LanguageId::ChineseS, u"海军上将 Temur（33）发来了一项约束性的请求", u"约束"},
        {LanguageId::ChineseS, u"海军上将 Temur（33）发来了一项约束性的请求", u"发来"},
        {LanguageId::ChineseS, u"当您弱于对方时，胜率为 35%", u"胜率"},
        {LanguageId::ChineseS, u"贷款之后，您需要等待一段时间才能申请下一笔。", u"下一笔"},
        {LanguageId::ChineseS, u"提议建立联合国伙伴关系。", u"伙伴关系"},
        {LanguageId::ChineseS, u"提议建立盟友伙伴关系。盟友之间可以互相运送货物。", u"伙伴关系"},
        {LanguageId::ChineseS, u"尊敬的 Aurelmont 女大公 Evander（26）", u"女大公"},
        {LanguageId::ChineseT, u"海軍上將 Temur（33）發來了一項約束性的請求", u"約束"},
        // Vietnamese writes a word's syllables apart, and the game's terms stay whole.
        {LanguageId::Vietnamese, u"Tên liên minh: Concord", u"liên minh"},
        {LanguageId::Vietnamese, u"Ngân hàng liên minh: $7,900", u"Ngân hàng"},
        {LanguageId::Vietnamese, u"Ngân hàng liên minh: $7,900", u"liên minh"},
        {LanguageId::Vietnamese, u"Norland đã gửi 75 Chiến đấu cơ và 20 Xe tăng", u"Chiến đấu cơ"},
        {LanguageId::Vietnamese, u"Norland đã gửi 75 Chiến đấu cơ và 20 Xe tăng", u"Xe tăng"},
        // Persian and Urdu hold a compound verb's light verb to the word before it.
        {LanguageId::Persian, u"کشور Jianshu پیروز شد: Darivmark (42)", u"پیروز شد:"},
        {LanguageId::Persian, u"موشک بالستیک شلیک کرد: Darivmark", u"شلیک کرد:"},
        {LanguageId::Persian, u"از رویدادهای جهان باخبر شوید.", u"باخبر شوید."},
        {LanguageId::Persian, u"ما به کشور هدف حمله می‌کنیم", u"حمله می‌کنیم"},
        {LanguageId::Persian, u"این قطعنامه همه کشورها را در بر می‌گیرد.",
         u"بر می‌گیرد."},
        {LanguageId::Urdu, u"Jianshu نے Darivmark پر حملہ کیا ہے۔", u"حملہ کیا ہے۔"},
    };
    for (const HeldPiece& held : pieces) expectUnbroken(*this, held);
}

TEST_F(Scripts, AMenuRowBreaksBeforeItsPrice) {
    const QFont font = fontOf(LanguageId::English);
    const QString row = drawn("Economic Intelligence - $10 million");
    const int narrow = static_cast<int>(laidOut(row, font)->lineAt(0).naturalTextWidth()) - 1;
    const std::unique_ptr<QTextLayout> layout = laidOut(row, font, narrow);
    ASSERT_EQ(layout->lineCount(), 2);
    EXPECT_EQ(row.mid(layout->lineAt(1).textStart()).replace(QChar::Nbsp, u' ').remove(u'\u2060'), u"- $10 million"_qs);
}

// Other Chinese characters still part where the line ends.
TEST_F(Scripts, ChineseOutsideTheGamesTermsMayPartAtALinesEnd) {
    const QFont font = fontOf(LanguageId::ChineseT);
    const QString line = drawn("Norland 提出了請求");
    const qsizetype between = line.indexOf(u"了"_qs);
    EXPECT_FALSE(firstBreakInside(line, between - 1, between + 2, font).empty()) << "出了請 never parts";
}

}  // namespace
}  // namespace taldris::test
