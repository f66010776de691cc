#include "host/window/facts.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

#include "presentation/text_direction.h"

namespace taldris {

// Shows a fact in a failure's message.
void PrintTo(const Fact& fact, std::ostream* out) {
    *out << '{' << fact.label.toStdString() << " | " << fact.value.toStdString() << '}';
}

namespace test {
namespace {

using Facts = QList<Fact>;

Fact whole(const QString& line) {
    return {.label = {}, .value = line};
}

TEST(Facts, ALabelledLineIsSplitAtTheSeparatorAndEveryOtherLineStaysWhole) {
    const std::pair<QString, Facts> cases[]{
        // A blank line parts two groups, however many there are and wherever they stand.
        {u"Country Name: Nordhalla\nCapital: Isvik\n\n\nWorld Rank: 10\n\n"_qs,
         {{u"Country Name"_qs, u"Nordhalla"_qs}, {u"Capital"_qs, u"Isvik"_qs}, {}, {u"World Rank"_qs, u"10"_qs}}},
        // As the host draws it, with a no-break space that holds the figure to its label.
        {u"Votes:\u00A011"_qs, {{u"Votes"_qs, u"11"_qs}}},
        // The country under a flag has no label, nor has a sentence whose colon comes late, nor a heading.
        {u"Australia\nThe alliance that holds the most land in the whole world: Concord\nResources:"_qs,
         {whole(u"Australia"_qs), whole(u"The alliance that holds the most land in the whole world: Concord"_qs),
          whole(u"Resources:"_qs)}},
        // Labelled pieces joined on one line are facts of their own; a piece without a label stays with the one
        // before it, and a value may hold a separator of its own.
        {u"Total Land: 9,600 - Civilians: 5,760,000"_qs,
         {{u"Total Land"_qs, u"9,600"_qs}, {u"Civilians"_qs, u"5,760,000"_qs}}},
        {u"Target: Jianshu - 23 / Leader Name: Meilin -\u2060\u00A0Leader Title: Maharaja"_qs,
         {{u"Target"_qs, u"Jianshu - 23"_qs}, {u"Leader Name"_qs, u"Meilin"_qs}, {u"Leader Title"_qs, u"Maharaja"_qs}}},
        {u"Yes: 3 --- No: 0"_qs, {{u"Yes"_qs, u"3"_qs}, {u"No"_qs, u"0"_qs}}},
        // A card's line of two facts joined by " - " is split into both, whether or not the first has a label.
        {u"Deposited $5,000 million - Votes: 11"_qs, {whole(u"Deposited $5,000 million"_qs), {u"Votes"_qs, u"11"_qs}}},
        {u"Player 42 gave: 1 - Player 15 gave: 1"_qs,
         {{u"Player 42 gave"_qs, u"1"_qs}, {u"Player 15 gave"_qs, u"1"_qs}}},
        {u"One search ($ in millions) - Cost: $250 Money + 3 Turns"_qs,
         {whole(u"One search ($ in millions)"_qs), {u"Cost"_qs, u"$250 Money + 3 Turns"_qs}}},
        {u"Time Left: Hours: 69 + Minutes: 59"_qs, {{u"Time Left"_qs, u"Hours: 69 + Minutes: 59"_qs}}},
        // Several languages join two facts with an en dash; one before a piece without a label stays in its value.
        {u"Vaši žetoni: 1500 \u2013 Ukupna teritorija: 1700"_qs,
         {{u"Vaši žetoni"_qs, u"1500"_qs}, {u"Ukupna teritorija"_qs, u"1700"_qs}}},
        {u"Država: Norland \u2013 napad je počeo"_qs, {{u"Država"_qs, u"Norland \u2013 napad je počeo"_qs}}},
        // A label alone on its line has its value on the next one; a heading over labelled lines stays whole.
        {u"Flag: Algeria\nWho may contact you:\nAll Alliance Members\nContact Address: the.leader@example.com"_qs,
         {{u"Flag"_qs, u"Algeria"_qs},
          {u"Who may contact you"_qs, u"All Alliance Members"_qs},
          {u"Contact Address"_qs, u"the.leader@example.com"_qs}}},
        {u"Resources:\nWood: 5"_qs, {whole(u"Resources:"_qs), {u"Wood"_qs, u"5"_qs}}},
    };
    for (const auto& [text, facts] : cases) EXPECT_EQ(factsOf(text, u": "_qs), facts) << text.toStdString();
}

// Drawn right to left, a line is set in a right-to-left embedding and its signed figures in left-to-right runs; each
// piece must open and close the line's embedding again, or Qt would take its direction from its first letter.
TEST(Facts, ARightToLeftLineKeepsItsDirectionOnEachPiece) {
    const auto drawn = [](const char* text) { return QString::fromStdString(inReadingDirection(text)); };
    const QString embedded = u"\u202B"_qs, closed = u"\u202C"_qs, figure = u"\u2066\u202D"_qs,
                  figureEnd = u"\u202C\u2069"_qs;

    EXPECT_EQ(factsOf(drawn("\u05D0\u05E8\u05E5: 2,500"), u": "_qs),
              Facts({{embedded + u"\u05D0\u05E8\u05E5"_qs + closed, embedded + u"2,500"_qs + closed}}));
    EXPECT_EQ(factsOf(drawn("\u05D0: 5 - \u05D1: +$6"), u": "_qs),
              Facts({{embedded + u"\u05D0"_qs + closed, embedded + u"5"_qs + closed},
                     {embedded + u"\u05D1"_qs + closed, embedded + figure + u"+$6"_qs + figureEnd + closed}}));
}

TEST(Facts, ALanguageSplitsAtItsOwnSeparator) {
    // Chinese writes a full-width colon, with no blank after it; the ordinary colon of a value stays in it.
    EXPECT_EQ(factsOf(u"国家名称：北方\n时间：12:30"_qs, u"："_qs),
              Facts({{u"国家名称"_qs, u"北方"_qs}, {u"时间"_qs, u"12:30"_qs}}));
    EXPECT_EQ(factsOf(u"Land: 5"_qs, u"："_qs), Facts({whole(u"Land: 5"_qs)}));
    // A Chinese label alone on its line ends in the full-width colon, whatever the language's separator is; a
    // player's own text after it, colon and all, stays whole.
    EXPECT_EQ(
        factsOf(u"国旗: 中国\n谁可以联系您：\n所有人\n联系地址: 邮箱：a@b.cn"_qs, u": "_qs),
        Facts({{u"国旗"_qs, u"中国"_qs}, {u"谁可以联系您"_qs, u"所有人"_qs}, {u"联系地址"_qs, u"邮箱：a@b.cn"_qs}}));
    // French sets a blank before its colon, also after a label alone on its line.
    EXPECT_EQ(factsOf(u"Qui peut vous contacter :\nAucun"_qs, u" : "_qs),
              Facts({{u"Qui peut vous contacter"_qs, u"Aucun"_qs}}));
    EXPECT_EQ(factsOf(u"Land: 5"_qs, u""_qs), Facts({whole(u"Land: 5"_qs)}));
}

// Each language's card as it composes it: its joiners between facts and its blanks beside full-width marks.
TEST(Facts, EachLanguagesJoinersSplitAsItsCardsComposeThem) {
    const struct {
        QString text;
        QString separator;
        Facts facts;
    } cases[]{
        // Chinese sets no blank beside a full-width bracket, so the joiner after a player number has none before it.
        {u"目标: Jianshu（23）/ 领袖姓名: Meilin - 领袖头衔: 摩诃罗阇"_qs,
         u": "_qs,
         {{u"目标"_qs, u"Jianshu（23）"_qs}, {u"领袖姓名"_qs, u"Meilin"_qs}, {u"领袖头衔"_qs, u"摩诃罗阇"_qs}}},
        {u"赞成: 4 --- 反对: 0 --- 弃权: 1"_qs,
         u": "_qs,
         {{u"赞成"_qs, u"4"_qs}, {u"反对"_qs, u"0"_qs}, {u"弃权"_qs, u"1"_qs}}},
        // A slash between two letters or two figures is no joiner.
        {u"系统: GNU/Linux（2）"_qs, u": "_qs, {{u"系统"_qs, u"GNU/Linux（2）"_qs}}},
        {u"Ja: 0 - Nein: 0 - Enthaltung: 0 --- Restzeit: Stunden: 71 + Minuten: 59"_qs,
         u": "_qs,
         {{u"Ja"_qs, u"0"_qs},
          {u"Nein"_qs, u"0"_qs},
          {u"Enthaltung"_qs, u"0"_qs},
          {u"Restzeit"_qs, u"Stunden: 71 + Minuten: 59"_qs}}},
        {u"Operation Total War\nTarget: Jianshu - 23"_qs,
         u": "_qs,
         {whole(u"Operation Total War"_qs), {u"Target"_qs, u"Jianshu - 23"_qs}}},
    };
    for (const auto& [text, separator, facts] : cases) EXPECT_EQ(factsOf(text, separator), facts) << text.toStdString();
}

// Where a language sets no separator before a sum or a time, the screen names the value: a sentence that ends in it is
// its label, one that holds it inside stays whole, and a heading over a text that a player wrote labels it whole.
TEST(Facts, AGivenValueSplitsWhereNoSeparatorDoes) {
    const struct {
        QString text;
        QStringList values;
        Facts facts;
    } cases[]{
        {u"Eldmark 向您出价 $60 百万\nTaldoran 向您出价 $37 百万"_qs,
         {u"$60 百万"_qs, u"$37 百万"_qs},
         {{u"Eldmark 向您出价"_qs, u"$60 百万"_qs}, {u"Taldoran 向您出价"_qs, u"$37 百万"_qs}}},
        {u"Eldmark bietet Ihnen $60 Millionen"_qs,
         {u"$60 Millionen"_qs},
         {{u"Eldmark bietet Ihnen"_qs, u"$60 Millionen"_qs}}},
        {u"Eldmark به شما $60 میلیون پیشنهاد می\u200Cدهد"_qs,
         {u"$60 میلیون"_qs},
         {whole(u"Eldmark به شما $60 میلیون پیشنهاد می\u200Cدهد"_qs)}},
        {u"赞成: 2 - 反对: 0 - 弃权: 0\n剩余 69 小时 59 分钟"_qs,
         {u"69 小时 59 分钟"_qs},
         {{u"赞成"_qs, u"2"_qs}, {u"反对"_qs, u"0"_qs}, {u"弃权"_qs, u"0"_qs}, {u"剩余"_qs, u"69 小时 59 分钟"_qs}}},
        {u"69 घंटे 59 मिनट बाक़ी"_qs, {u"69 घंटे 59 मिनट"_qs}, {whole(u"69 घंटे 59 मिनट बाक़ी"_qs)}},
        // A dash between such a label and its value parts them, as a separator does.
        {u"הזמן שנותר \u2013 66 שעות"_qs, {u"66 שעות"_qs}, {{u"הזמן שנותר"_qs, u"66 שעות"_qs}}},
        // As the window draws them: no-break spaces and word joiners in the text, or in the value, find it still,
        // also after a joiner between facts.
        {u"Да: 0 --- Още 69\u00A0ч\u2060 59\u00A0мин"_qs,
         {u"69 ч 59\u2060 мин"_qs},
         {{u"Да"_qs, u"0"_qs}, {u"Още"_qs, u"69\u00A0ч\u2060 59\u00A0мин"_qs}}},
        // A value that is the whole line has no label.
        {u"$60 百万"_qs, {u"$60 百万"_qs}, {whole(u"$60 百万"_qs)}},
        // A heading over a description, colons and all, and over one of several lines; with no value given, the
        // colon of a description splits it.
        {u"Alliance Number: 1\n\nAlliance Elections are in progress.\nDescription\nName us and you may enter: our "
         u"password is the name.\n\nTotal Power: 5"_qs,
         {u"Name us and you may enter: our password is the name."_qs},
         {{u"Alliance Number"_qs, u"1"_qs},
          {},
          whole(u"Alliance Elections are in progress."_qs),
          {u"Description"_qs, u"Name us and you may enter: our password is the name."_qs},
          {},
          {u"Total Power"_qs, u"5"_qs}}},
        {u"简介\n第一行: 这里\n第二行\n\n经济实力: 5"_qs,
         {u"第一行: 这里\n第二行"_qs},
         {{u"简介"_qs, u"第一行: 这里\n第二行"_qs}, {}, {u"经济实力"_qs, u"5"_qs}}},
        {u"Description\nName us and you may enter: our password"_qs,
         {},
         {whole(u"Description"_qs), {u"Name us and you may enter"_qs, u"our password"_qs}}},
    };
    for (const auto& [text, values, facts] : cases)
        EXPECT_EQ(factsOf(text, u": "_qs, values), facts) << text.toStdString();
}

// A right-to-left value keeps the runs that its figures open on the value's side, and the line's embedding on both.
TEST(Facts, ARightToLeftSentenceEndingInAGivenValueKeepsItsDirection) {
    const auto drawn = [](const char* text) { return QString::fromStdString(inReadingDirection(text)); };
    const auto unmarked = [](QString text) { return text.remove(QRegularExpression(u"\\p{Cf}"_qs)); };
    const Facts facts =
        factsOf(drawn("\u062F\u0648\u0644\u0629 Eldmark \u062A\u0639\u0631\u0636 $60 \u0645\u0644\u064A\u0648\u0646"),
                u": "_qs, {drawn("$60 \u0645\u0644\u064A\u0648\u0646")});
    ASSERT_EQ(facts.size(), 1);
    EXPECT_EQ(unmarked(facts[0].label), u"\u062F\u0648\u0644\u0629 Eldmark \u062A\u0639\u0631\u0636"_qs);
    EXPECT_EQ(unmarked(facts[0].value), u"$60 \u0645\u0644\u064A\u0648\u0646"_qs);
    for (const QString& piece : {facts[0].label, facts[0].value}) {
        EXPECT_TRUE(piece.startsWith(u'\u202B') && piece.endsWith(u'\u202C')) << piece.toStdString();
        EXPECT_EQ(piece.count(u'\u2066'), piece.count(u'\u2069')) << piece.toStdString();
    }
}

// A request's head is its sender and what it asks, joined as each language joins them; a text that does not start
// with its values, in their order, stays whole.
TEST(Facts, ATextOfGivenValuesIsSetApartIntoThem) {
    const QString sender = u"The Honorable President Norerus of Darivmark - 42 has sent a request"_qs;
    const QString demand = u"Lower Relations with the Country Halvenna - 8"_qs;
    const QString resolution =
        u"UN Resolution\nThe Honorable President Norerus of Darivmark - 42 brought this to a vote"_qs;
    const std::tuple<QString, QStringList, QStringList> cases[]{
        {sender + u" - "_qs + demand, {sender, demand}, {sender, demand}},
        // As the host draws it, the player number held to the name and the dash to its line's end.
        {QString(sender).replace(u"- 42"_qs, u"-\u00A042"_qs) + u"\u00A0-\u2060 "_qs + demand,
         {sender, demand},
         {QString(sender).replace(u"- 42"_qs, u"-\u00A042"_qs), demand}},
        // A closed request's sender takes two lines, which the window draws with the line breaks that the game writes.
        {QString(resolution).replace(u"\n"_qs, u"\r\n"_qs) + u" - "_qs + demand,
         {resolution, demand},
         {QString(resolution).replace(u"\n"_qs, u"\r\n"_qs), demand}},
        {u"诺雷鲁斯（42）提交了一项请求\n降低与 Halvenna（8）的关系"_qs,
         {u"诺雷鲁斯（42）提交了一项请求"_qs, u"降低与 Halvenna（8）的关系"_qs},
         {u"诺雷鲁斯（42）提交了一项请求"_qs, u"降低与 Halvenna（8）的关系"_qs}},
        {sender + u": "_qs + demand, {sender, demand}, {sender, demand}},
        // The lines after the values, as the vote and the tally under a request's head, are one more piece.
        {sender + u"\n"_qs + demand + u"\r\nYou voted in favor.\nYes: 3"_qs,
         {sender, demand},
         {sender, demand, u"You voted in favor.\nYes: 3"_qs}},
        // In another order, with words between them, or with one value given, the text stays whole.
        {demand + u" - "_qs + sender, {sender, demand}, {demand + u" - "_qs + sender}},
        {sender + u" and asks: "_qs + demand, {sender, demand}, {sender + u" and asks: "_qs + demand}},
        {demand, {demand}, {demand}},
    };
    for (const auto& [text, values, pieces] : cases) EXPECT_EQ(valuesOf(text, values), pieces) << text.toStdString();
}

// Drawn right to left, each value opens and closes the line's embedding again.
TEST(Facts, ARightToLeftTextOfGivenValuesKeepsItsDirection) {
    const auto drawn = [](const char* text) { return QString::fromStdString(inReadingDirection(text)); };
    const QStringList pieces = valuesOf(drawn("\u0623\u0631\u0633\u0644 Norerus: \u062E\u0641\u0636 Halvenna"),
                                        {u"\u0623\u0631\u0633\u0644 Norerus"_qs, u"\u062E\u0641\u0636 Halvenna"_qs});
    ASSERT_EQ(pieces.size(), 2);
    for (const QString& piece : pieces) {
        EXPECT_TRUE(piece.startsWith(u'\u202B') && piece.endsWith(u'\u202C')) << piece.toStdString();
    }
}

}  // namespace
}  // namespace test
}  // namespace taldris
