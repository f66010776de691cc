#include <gmock/gmock.h>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <map>
#include <optional>
#include <set>

#include "app/client_test.h"
#include "engine/widgets.h"
#include "host/window/item_finder.h"
#include "presentation/language.h"
#include "presentation/language_id.h"
#include "screens/base/screen.h"

namespace taldris::test {
namespace {

// Shows every widget of a view, gives each list a row, and each empty label and picture something to show, since a
// layout may make a part only while it has something to show.
void showEverything(Node& node) {
    if (auto* rows = dynamic_cast<RowList*>(&node); rows && rows->empty()) rows->add();
    for (Node* child : node.children()) {
        static_cast<Widget*>(child)->setActive(true);
        if (auto* label = dynamic_cast<Label*>(child);
            label && !dynamic_cast<Button*>(child) && label->text().empty()) {
            label->setText("Shown");
        }
        if (auto* image = dynamic_cast<Image*>(child); image && image->sprite().empty()) image->setSprite("ui_info");
        showEverything(*child);
    }
}

// All rows of a list share a layout, so the first stands for them.
void expectShown(Desktop& desktop, const Node& node) {
    for (Node* child : node.children()) {
        if (!dynamic_cast<Row*>(child)) {
            EXPECT_NE(revealItem(desktop, *child), nullptr) << "no layout shows " << child->path();
        }
        expectShown(desktop, *child);
        if (dynamic_cast<Row*>(child)) break;
    }
}

// Every item below `item`, depth first.
void forEachItem(QQuickItem& item, const std::function<void(QQuickItem&)>& visit) {
    visit(item);
    for (QQuickItem* child : item.childItems()) forEachItem(*child, visit);
}

bool isA(const QQuickItem& item, const char* component) {
    return QString(item.metaObject()->className()).startsWith(QString(component) + "_QMLTYPE");
}

// What a button's fill may mean: the main action, a choice among equals, a harmful action, or none while disabled.
// The colours of victory and loss are for texts, so that no button reads as a loss.
const std::set<QString> buttonFills{"#e8b44c", "#26365a", "#a4462a", "#0e1726"};
const char* const backSprite = "ui_back";
const char* const closeSprite = "ui_close";

// Each button's colour says what it does, the one back control is the window's, under the game, and a pop-up with a
// close button at its foot has no close control in its corner.
void expectTheLook(QQuickItem& layout, const Node& screen) {
    const std::string& view = screen.name();
    const bool closesAtItsFoot =
        std::ranges::any_of(screen.children(), [](const Node* child) { return child->name() == "closeButton"; });
    forEachItem(layout, [&](QQuickItem& item) {
        if (isA(item, "ActionButton")) {
            EXPECT_TRUE(buttonFills.contains(item.property("color").value<QColor>().name()))
                << view << ": a button in " << item.property("color").value<QColor>().name().toStdString();
        }
        if (isA(item, "IconButton")) {
            EXPECT_NE(item.property("sprite").toString(), backSprite) << view << " has a back control of its own";
            EXPECT_FALSE(closesAtItsFoot && item.property("sprite").toString() == closeSprite)
                << view << " is closed in two places";
        }
    });
}

// The layouts are loaded for screens that were never opened, so no screen's rules get in the way. They are all being
// read in the background when the first is made, so each is made whether or not its reading has ended.
TEST_F(ClientTest, EveryLayoutLoadsAndShowsExactlyTheWidgetsOfItsScreen) {
    Desktop& desktop = client.desktop();
    for (SceneObject* view : scene().shownViews()) view->setActive(false);
    driver.settle();
    for (const auto& view : scene().objects()) {
        if (!view->layout().empty()) desktop.prepareLayout(*view);
    }

    for (const auto& view : scene().objects()) {
        if (view->layout().empty()) continue;
        showEverything(*view);
        desktop.bridge().publishChanges();
        const auto layout = desktop.createLayout(*view);
        ASSERT_NE(layout, nullptr) << view->name() << ": " << warnings.take().join("\n").toStdString();
        expectShown(desktop, *view);
        EXPECT_EQ(warnings.take().join("\n").toStdString(), "") << view->name();
        expectTheLook(*qobject_cast<QQuickItem*>(layout.get()), *view);
    }
}

// What an item reads, without the no-break spaces that hold a figure together.
std::string read(const QQuickItem& item) {
    return item.property("text").toString().replace(QChar(0xA0), ' ').toStdString();
}

// A question's yes that also says what it does, as "Yes" and "Start Over", is one answer: one line at one size, not
// a name over a detail.
TEST_F(ClientTest, AYesThatSaysWhatItDoesStandsOnOneLine) {
    dynamic_cast<Screen&>(*scene().shownViews().front()).open(ScreenId::popResetPlayerData);
    driver.settle();
    QQuickItem* const yes = revealItem(client.desktop(), *scene().findNode("popResetPlayerData/answerYes"));
    ASSERT_NE(yes, nullptr);
    std::vector<std::pair<std::string, int>> shown;
    forEachItem(*yes, [&](QQuickItem& item) {
        if (isA(item, "PlainText") && item.isVisible()) {
            shown.emplace_back(item.property("text").toString().toStdString(), item.property("lineCount").toInt());
        }
    });
    EXPECT_THAT(shown, testing::ElementsAre(std::pair<std::string, int>{"Yes \u00B7 Start Over", 1}));
}

// A question whose yes destroys or starts over says so in the harmful colour, in the entry that confirms it as in the
// question before it, and so does the row's button that leads to them.
TEST_F(ClientTest, AYesThatDestroysOrStartsOverIsDrawnHarmful) {
    const QColor harmful("#a4462a");
    for (const auto& [screen, yes] :
         {std::pair{ScreenId::popResetPlayerData, "popResetPlayerData/answerYes"},
          std::pair{ScreenId::popResetPlayerConfirm, "popResetPlayerConfirm/confirmButton"},
          std::pair{ScreenId::popDestroyFactories, "popDestroyFactories/confirmButton"},
          std::pair{ScreenId::showGameFactoriesScreen, "showGameFactoriesScreen/rows/Wood/manage"}}) {
        dynamic_cast<Screen&>(*scene().shownViews().front()).open(screen);
        driver.settle();
        QQuickItem* const button = revealItem(client.desktop(), *scene().findNode(yes));
        ASSERT_NE(button, nullptr) << yes;
        EXPECT_EQ(button->property("fill").value<QColor>(), harmful) << yes;
    }
}

// A line in the game's voice names nothing on its screen: where it stands in a caption's place it is drawn quiet, as
// a tagline, while the start screen keeps it as its motto. A tagline is italic only in a script that has italics:
// Arabic and Chinese set it upright, as a tagline of its own does in the War Room.
TEST_F(ClientTest, ATaglineInACaptionsPlaceIsDrawnAsATagline) {
    const auto italicOn = [&](ScreenId screen, const std::string& caption) {
        dynamic_cast<Screen&>(*scene().shownViews().front()).open(screen);
        driver.settle();
        Label& label = dynamic_cast<Label&>(*scene().findNode(caption));
        label.setText(text(Key::GAMEDETX400));
        driver.settle();
        QQuickItem* const item = revealItem(client.desktop(), label);
        return item ? std::optional(item->property("font").value<QFont>().italic()) : std::nullopt;
    };
    EXPECT_EQ(italicOn(ScreenId::showGameStartScreen, "showGameStartScreen/subTitle"), false);
    for (const auto& [language, italic] : {std::pair{LanguageId::English, true}, std::pair{LanguageId::Russian, true},
                                           std::pair{LanguageId::Arabic, false}, std::pair{LanguageId::ChineseS, false},
                                           std::pair{LanguageId::Hindi, false}}) {
        Language::Instance->SetLangugae(language);
        EXPECT_EQ(italicOn(ScreenId::showGameDiplomacySendOffer, "showGameDiplomacySendOffer/subTitle"), italic)
            << language;
        EXPECT_EQ(italicOn(ScreenId::showGameWarRoom, "showGameWarRoom/subTitle"), italic) << language;
    }
}

// The offer screen's caption, shown with a text of the test's own, and the item that draws it.
std::pair<Label&, QQuickItem*> offerCaption(ClientTest& test) {
    dynamic_cast<Screen&>(*test.scene().shownViews().front()).open(ScreenId::showGameDiplomacySendOffer);
    test.driver.settle();
    Label& label = dynamic_cast<Label&>(*test.scene().findNode("showGameDiplomacySendOffer/subTitle"));
    label.setText("x");
    test.driver.settle();
    return {label, revealItem(test.client.desktop(), label)};
}

// A Chinese caption of two lines whose second would hold a character or two alone evens them, and breaks after the
// "，", "、" or "：" near its middle rather than between any two characters; but not between a label's colon and its
// figure.
TEST_F(ClientTest, AnEvenedChineseCaptionBreaksAfterItsCommaNearTheMiddle) {
    Language::Instance->SetLangugae(LanguageId::ChineseS);
    auto [label, caption] = offerCaption(*this);
    ASSERT_NE(caption, nullptr);
    const QFontMetricsF metrics(caption->property("font").value<QFont>());
    const QString before = u"您的国家可以在这里"_qs;
    // The word joiners that hold the game's terms take no room.
    const auto shown = [&] { return QString::fromStdString(read(*caption)).remove(u'\u2060'); };
    for (const QString& pause : {u"，"_qs, u"："_qs}) {
        // A little more than the line holds, with the pause before the middle, where an even break would not fall.
        QString after = u"把"_qs;
        while (metrics.horizontalAdvance(before + pause + after) < caption->width() * 1.1) after += u"把"_qs;
        label.setText((before + pause + after).toStdString());
        driver.settle();
        EXPECT_EQ(caption->property("lineCount").toInt(), 2) << pause.toStdString();
        EXPECT_EQ(shown(), before + pause + u"\n"_qs + after);
    }
    QString after = u"500把"_qs;
    while (metrics.horizontalAdvance(before + u"："_qs + after) < caption->width() * 1.1) after += u"把"_qs;
    label.setText((before + u"："_qs + after).toStdString());
    driver.settle();
    EXPECT_FALSE(shown().contains(u"：\n"_qs)) << shown().toStdString();
}

// An evened caption keeps room for its widest piece that may not break, as a time the window holds together, rather
// than break inside one of its words: "Χρόνος άφιξης: 24 ώρες / και 0 λεπτά", not "…24 ώρ / ες και 0 λεπτά".
TEST_F(ClientTest, AnEvenedCaptionKeepsItsWidestPieceWhole) {
    auto [label, caption] = offerCaption(*this);
    ASSERT_NE(caption, nullptr);
    const QFontMetricsF metrics(caption->property("font").value<QFont>());
    // A piece of three quarters of the line, and words after it until the text is a little more than the line holds.
    QString piece = u"Arrival"_qs;
    while (metrics.horizontalAdvance(piece) < caption->width() * 0.75) piece += u"\u00A0hours"_qs;
    QString whole = piece;
    while (metrics.horizontalAdvance(whole) < caption->width() * 1.05) whole += u" and"_qs;
    label.setText(whole.toStdString());
    driver.settle();
    EXPECT_EQ(caption->property("lineCount").toInt(), 2);
    const qreal room =
        caption->width() - caption->property("leftPadding").toReal() - caption->property("rightPadding").toReal();
    EXPECT_GE(room, metrics.horizontalAdvance(piece)) << whole.toStdString();
}

// A caption of two lines whose second would hold only a held piece breaks after the sentence that ends nearest its
// middle, rather than inside that sentence: "…flocked to your army. / Troops gained: 60,000.", not "…to your / army.",
// and so does a Hindi one after its danda.
TEST_F(ClientTest, AnEvenedCaptionBreaksAfterTheSentenceNearItsMiddle) {
    struct Case {
        int language;
        QString start, words, stop, piece;
    };
    for (const auto& [language, start, words, stop, piece] :
         {Case{LanguageId::English, u"Volunteers flocked"_qs, u" to your army"_qs, u"."_qs,
               u"Troops\u00A0gained:\u00A060,000."_qs},
          Case{LanguageId::Hindi, u"\u0938\u094D\u0935\u092F\u0902\u0938\u0947\u0935\u0915 \u0906\u092A\u0915\u0940"_qs,
               u" \u0938\u0947\u0928\u093E \u092E\u0947\u0902 \u0906\u090F"_qs, u"\u0964"_qs,
               u"\u0938\u0948\u0928\u093F\u0915\u00A0\u092E\u093F\u0932\u0947:\u00A060,000\u0964"_qs}}) {
        Language::Instance->SetLangugae(language);
        auto [label, caption] = offerCaption(*this);
        ASSERT_NE(caption, nullptr);
        const QFontMetricsF metrics(caption->property("font").value<QFont>());
        // A sentence of some three fifths of the line, which the piece after it no longer fits beside.
        QString sentence = start;
        while (metrics.horizontalAdvance(sentence + stop + u" "_qs + piece) < caption->width() * 1.02)
            sentence += words;
        label.setText((sentence + stop + u" "_qs + piece).toStdString());
        driver.settle();
        EXPECT_EQ(caption->property("lineCount").toInt(), 2) << sentence.toStdString();
        EXPECT_EQ(caption->property("text").toString().remove(u'\u2060'), sentence + stop + u"\n"_qs + piece);
    }
}

// Each paragraph of a caption of several evens its lines as a caption of one does, where its second line would hold
// a word or a character or two alone: "…with an escort of / 50 Troops." and "…提交了一项 / 提案" come out as two even
// lines, and the paragraphs that fit keep theirs.
TEST_F(ClientTest, EachParagraphOfACaptionOfSeveralEvensItsLines) {
    for (const auto& [language, first, word] : {std::tuple{LanguageId::English, u"A first paragraph."_qs, u" to"_qs},
                                                std::tuple{LanguageId::ChineseS, u"第一段。"_qs, u"把"_qs}}) {
        Language::Instance->SetLangugae(language);
        auto [label, caption] = offerCaption(*this);
        ASSERT_NE(caption, nullptr);
        const QFontMetricsF metrics(caption->property("font").value<QFont>());
        // Words until the paragraph is a little more than its line holds, so that its last one would stand alone.
        QString paragraph = u"Volunteers flocked"_qs;
        if (language == LanguageId::ChineseS) paragraph = u"您的国家"_qs;
        while (metrics.horizontalAdvance(paragraph) < caption->width() * 1.03) paragraph += word;
        label.setText((first + u"\n"_qs + paragraph).toStdString());
        driver.settle();
        const QStringList lines = caption->property("text").toString().remove(u'\u2060').split(u'\n');
        ASSERT_EQ(lines.size(), 3) << paragraph.toStdString();
        EXPECT_EQ(lines[0], first);
        const auto squeezed = [](QString text) { return text.remove(u' ').remove(u'\u00A0'); };
        EXPECT_EQ(squeezed(lines[1] + lines[2]), squeezed(paragraph));
        EXPECT_GT(metrics.horizontalAdvance(lines[2]), caption->width() / 3) << lines[2].toStdString();
        EXPECT_EQ(caption->property("lineCount").toInt(), 3);
    }
}

// Each paragraph of a pop-up's body of several evens its lines as a caption alone does, so that no word stands alone
// on the last line of the second paragraph: in a notice, and in a question.
TEST_F(ClientTest, EachParagraphOfAPopUpsBodyEvensItsLines) {
    for (const auto& [screen, text] : {std::pair{ScreenId::popErrorShow, "popErrorShow/popupText"},
                                       std::pair{ScreenId::popExitGame, "popExitGame/popMessage"}}) {
        dynamic_cast<Screen&>(*scene().shownViews().front()).open(screen);
        driver.settle();
        driver.settle();
        Label& body = dynamic_cast<Label&>(*scene().findNode(text));
        const auto paragraphShowing = [&](const std::string& part) {
            QQuickItem* found = nullptr;
            forEachItem(*client.desktop().window().contentItem(), [&](QQuickItem& item) {
                if (isA(item, "Caption") && item.isVisible() && read(item).find(part) != std::string::npos) {
                    found = &item;
                }
            });
            return found;
        };
        body.setText("A first paragraph.\nx");
        driver.settle();
        QQuickItem* const measured = paragraphShowing("x");
        ASSERT_NE(measured, nullptr) << text;
        const QFontMetricsF metrics(measured->property("font").value<QFont>());
        // Short words until the paragraph is a little more than its line holds, so that its last one stands alone and
        // two even lines hold them all.
        QString paragraph = u"Volunteers flocked"_qs;
        while (metrics.horizontalAdvance(paragraph) < measured->width() * 1.03) paragraph += u" to"_qs;
        body.setText("A first paragraph.\n" + paragraph.toStdString());
        // Once more, for the lines that are evened after the card's motion has ended.
        driver.settle();
        driver.settle();
        QQuickItem* const second = paragraphShowing("Volunteers");
        ASSERT_NE(second, nullptr) << text;
        EXPECT_EQ(second->property("lineCount").toInt(), 2) << text;
        EXPECT_GT(second->property("leftPadding").toReal() + second->property("rightPadding").toReal(), 0)
            << text << ": " << paragraph.toStdString();
        driver.execute("key escape");
    }
}

// A Chinese sentence wider than its line is no piece that it must loosen, since Qt breaks it between its
// characters: the figures that it holds to their labels stay with them ("获得回合: 500。").
TEST_F(ClientTest, AChineseSentenceWiderThanItsLineKeepsItsFiguresWithTheirLabels) {
    Language::Instance->SetLangugae(LanguageId::ChineseS);
    auto [label, caption] = offerCaption(*this);
    ASSERT_NE(caption, nullptr);
    const QFontMetricsF metrics(caption->property("font").value<QFont>());
    QString sentence = u"一项改革加快了政府的工作"_qs;
    while (metrics.horizontalAdvance(sentence) < caption->width() * 1.5) sentence += u"一项改革加快了政府的工作"_qs;
    label.setText((sentence + u"。获得回合:\u00A0500。"_qs).toStdString());
    driver.settle();
    // The word joiners that hold the game's terms take no room.
    EXPECT_TRUE(caption->property("text").toString().remove(u'\u2060').contains(u"回合:\u00A0500"_qs));
}

// A caption whose held piece is wider than its line loosens it, but keeps a time's hours and minutes together and
// parts them from the word after the minutes instead: "Within Hours: 61 + Minutes: 59 / Hours we attack", not
// "…Minutes: / 59 Hours", and a name its player number.
TEST_F(ClientTest, ALoosenedCaptionKeepsItsTimeAndItsNumberedNamesWhole) {
    auto [label, caption] = offerCaption(*this);
    ASSERT_NE(caption, nullptr);
    const QFontMetricsF metrics(caption->property("font").value<QFont>());
    const QString time = u"Hours:\u00A061\u00A0+\u00A0Minutes:\u00A059"_qs;
    // A label held to the time, and the time to the word after it, wider together than the line.
    QString label_ = u"Countdown"_qs;
    while (metrics.horizontalAdvance(label_ + u":\u00A0"_qs + time + u"\u00A0Hours"_qs) < caption->width() * 1.2)
        label_.prepend(u"Long\u00A0"_qs);
    label.setText(
        (label_ + u":\u00A0"_qs + time + u"\u00A0Hours we attack the target called by Hadrian of Imperra\u00A0(39)"_qs)
            .toStdString());
    driver.settle();
    const QString shown = caption->property("text").toString().remove(u'\u2060');
    EXPECT_TRUE(shown.contains(time + u" Hours we"_qs)) << shown.toStdString();
    EXPECT_FALSE(shown.contains(u"Countdown:\u00A0"_qs)) << shown.toStdString();
    // A name keeps its player number, as the time does its hours and minutes.
    EXPECT_TRUE(shown.contains(u"Imperra\u00A0(39)"_qs)) << shown.toStdString();
}

// A notice's list, as a loan's terms, hangs from the mark that each of its items starts with, "*" as "•": an item's
// second line starts under its first word, not under the mark, which it leaves its own width in the item's own font,
// though no more than half an em, as a Chinese face's mark in the middle of a whole em, and half an em more.
TEST_F(ClientTest, ANoticesListHangsFromItsMarks) {
    dynamic_cast<Screen&>(*scene().shownViews().front()).open(ScreenId::popPackageInformation);
    driver.settle();
    const std::string item =
        "A country that has just been in a battle must wait before it can take a loan, and so must";
    dynamic_cast<Label&>(*scene().findNode("popPackageInformation/popupText"))
        .setText("Terms that every loan keeps to, whatever its size and its tokens\n* " + item + " its allies.");
    driver.settle();
    QQuickItem* hanging = nullptr;
    QQuickItem* mark = nullptr;
    forEachItem(*client.desktop().window().contentItem(), [&](QQuickItem& shown) {
        if (!(isA(shown, "PlainText") || isA(shown, "Caption")) || !shown.isVisible()) return;
        if (read(shown).starts_with(item)) hanging = &shown;
        if (read(shown) == "*") mark = &shown;
    });
    ASSERT_NE(hanging, nullptr);
    EXPECT_GT(hanging->property("lineCount").toInt(), 1);
    const QFont font = hanging->property("font").value<QFont>();
    const double halfAnEm = font.pixelSize() / 2.0;
    EXPECT_EQ(hanging->property("leftPadding").toReal(),
              std::ceil(std::min(QFontMetricsF(font).horizontalAdvance(u"*"_qs), halfAnEm) + halfAnEm));
    EXPECT_NE(mark, nullptr);
}

// What a figure of two lines stands for: each line under its own part of the name, the second part in its brackets.
TEST_F(ClientTest, EachFigureOfAPairStandsUnderItsOwnPartOfTheName) {
    dynamic_cast<Screen&>(*scene().shownViews().front()).open(ScreenId::showGameBuildWeaponsScreen);
    driver.settle();
    dynamic_cast<Label&>(*scene().findNode("showGameBuildWeaponsScreen/can_produce_txt"))
        .setText("Can Build (Maximum)");
    Label& limits = dynamic_cast<Label&>(*scene().findNode("showGameBuildWeaponsScreen/rows/APCs/canProduce"));
    limits.setText("540\r\n(1,400)");
    driver.settle();
    QQuickItem* figure = revealItem(client.desktop(), limits);
    while (figure && !isA(*figure, "Figure")) figure = figure->parentItem();
    ASSERT_NE(figure, nullptr);
    std::vector<std::string> shown;
    forEachItem(*figure, [&](QQuickItem& item) {
        if (isA(item, "PlainText") || isA(item, "Caption") || isA(item, "Note")) {
            if (item.isVisible()) shown.push_back(read(item));
        }
    });
    EXPECT_THAT(shown, testing::ElementsAre("Can Build", "540", "(Maximum)", "(1,400)"));
}

// Figures side by side keep their values on one line where one of their names wraps and the others do not.
TEST_F(ClientTest, FiguresSideBySideKeepTheirValuesOnOneLineWhereANameWraps) {
    dynamic_cast<Screen&>(*scene().shownViews().front()).open(ScreenId::showGameBuildWeaponsScreen);
    driver.settle();
    dynamic_cast<Label&>(*scene().findNode("showGameBuildWeaponsScreen/resources_market_price_txt"))
        .setText("Value of the resources that one unit needs");
    dynamic_cast<Label&>(*scene().findNode("showGameBuildWeaponsScreen/weapon_market_price_txt")).setText("Price");
    auto& value = dynamic_cast<Label&>(*scene().findNode("showGameBuildWeaponsScreen/rows/APCs/resourcesPrice"));
    auto& price = dynamic_cast<Label&>(*scene().findNode("showGameBuildWeaponsScreen/rows/APCs/marketPrice"));
    value.setText("$3.70");
    price.setText("$4.50");
    driver.settle();
    std::map<std::string, qreal> tops;
    forEachItem(*client.desktop().window().contentItem(), [&](QQuickItem& item) {
        if (isA(item, "Caption") && item.isVisible()) tops[read(item)] = item.mapToScene(QPointF()).y();
    });
    ASSERT_TRUE(tops.contains("$3.70") && tops.contains("$4.50"));
    EXPECT_EQ(tops["$3.70"], tops["$4.50"]);
}

// The first card of a list that the main menu leads to, for a new player of the language named `language` in the
// language menu, its body set to `body` unless that is empty.
struct ListCard : ClientTest {
    explicit ListCard(QSize window = phoneWindowSize) : ClientTest(window) {}

    void show(const char* language, const std::string& body, const char* option = "RanksAndPower",
              const char* screen = "showGameRanksAndPower") {
        const std::string choose = "press options/" + std::string(language) + "/choose";
        const std::string menuOption = "press options/" + std::string(option) + "/choose";
        const std::string shown = "wait " + std::string(screen);
        for (const std::string& command : std::vector<std::string>{
                 choose, "press join_button", "press choices/Government/choose", "press options/2/choose",
                 "press choices/LeaderTitle/choose", "press options/1/choose", "press links/RandomNames/choose",
                 "press sendButton", "press closeButton", "press menuButton", menuOption}) {
            const QJsonObject reply = driver.execute(QString::fromStdString(command));
            ASSERT_TRUE(reply["ok"].toBool()) << command << QJsonDocument(reply).toJson().toStdString();
        }
        // The rankings open over the menu of rankings.
        if (std::string(option) == "RanksAndPower") driver.execute("press closeButton");
        ASSERT_TRUE(driver.execute(QString::fromStdString(shown))["ok"].toBool()) << shown;
        if (body.empty()) return;
        dynamic_cast<Label&>(*scene().findNode(std::string(screen) + "/rows/0/body")).setText(body);
        driver.settle();
    }
    // The shown text that contains `part`, behind any direction marks.
    QQuickItem* showing(const std::string& part) {
        QQuickItem* found = nullptr;
        forEachItem(*client.desktop().window().contentItem(), [&](QQuickItem& item) {
            if (isA(item, "PlainText") && item.isVisible() && read(item).find(part) != std::string::npos) found = &item;
        });
        return found;
    }
    // Where the first line's baseline is drawn, in the window.
    static qreal baseline(const QQuickItem& item) { return item.mapToScene(QPointF(0, item.baselineOffset())).y(); }
};

// A label of a card's grid is never broken inside a word: its column takes the width of the label's longest word, up to
// the larger share of the grid, also where the body's grid shares its column with the footnote's.
TEST_F(ListCard, ALabelKeepsItsLongestWordWhole) {
    const std::string longWord = "Wirtschaftsmachtindex";
    show("English", "World Rank: 1\r\nTotal Power: 10,202,165\r\n" + longWord + ": 7,132,579");
    QQuickItem* const label = showing(longWord);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("lineCount").toInt(), 1) << label->width();
}

// In the small phone's window, where the column is narrowest, with the labels of a language of long words. The face
// is the language's, which loads after the grid was first measured.
struct SmallListCard : ListCard {
    SmallListCard() : ListCard(QSize(360, 640)) {}
};

TEST_F(SmallListCard, ALabelKeepsItsLongestWordWholeInTheLanguagesFace) {
    show("German", "");
    QQuickItem* const label = showing("Wirtschaftsmacht");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->property("lineCount").toInt(), 1) << label->width();
}

// A date and its time too wide for their column, beside a long label, stand whole on one line under their label,
// from the grid's start, rather than break before the time.
TEST_F(SmallListCard, ADateTooWideForItsColumnStandsWholeUnderItsLabel) {
    show("English", "Wirtschaftsmachtindex: 6,545,229\r\nDate: 12/22/2026 11:12:59 PM");
    QQuickItem* const date = showing("12/22/2026");
    QQuickItem* const label = showing("Date");
    QQuickItem* const index = showing("6,545,229");
    ASSERT_NE(date, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(date->property("lineCount").toInt(), 1) << date->width();
    EXPECT_GE(date->mapToScene(QPointF()).y(), label->mapToScene(QPointF(0, label->height())).y());
    EXPECT_LT(date->mapToScene(QPointF()).x(), index->mapToScene(QPointF()).x());
}

// A grid whose label its column would wrap onto three lines, drawn at once after its text is set, with no events
// handled in between: the grid once found the label's place only in a later event, so that the frame stood the label
// beside its value or over it as the events fell.
struct LongLabelCard : SmallListCard {
    const std::string longLabel = "Every member will receive your offer";
    const std::string offer = "Trade Partnership";

    void showLongLabel() {
        show("English", "");
        dynamic_cast<Label&>(*scene().findNode("showGameRanksAndPower/rows/0/body"))
            .setText("World Rank: 1\r\n" + longLabel + ": " + offer);
        client.desktop().runFrame(0);
        drawNow(client.desktop().window());
    }
    void expectOverItsValue() {
        QQuickItem* const label = showing(longLabel);
        QQuickItem* const value = showing(offer);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_LE(label->property("lineCount").toInt(), 2) << label->width();
        EXPECT_GE(value->mapToScene(QPointF()).y(), label->mapToScene(QPointF(0, label->height())).y());
    }
};

// It stands over its value, across the grid, in the first frame that draws it.
TEST_F(LongLabelCard, ALabelOfThreeLinesStandsOverItsValueInTheFrameThatDrawsIt) {
    showLongLabel();
    expectOverItsValue();
}

// And again in the first frame that shows the grid after it was hidden, where its labels' widths went to nothing and
// the label went back beside its value.
TEST_F(LongLabelCard, ALabelOfThreeLinesStandsOverItsValueAgainOnceItsGridIsShownAgain) {
    showLongLabel();
    driver.settle();
    // The value's line, the grid's column, the grid.
    QQuickItem* const grid = showing(offer)->parentItem()->parentItem()->parentItem();
    grid->setVisible(false);
    driver.settle();
    grid->setVisible(true);
    drawNow(client.desktop().window());
    expectOverItsValue();
}

// A Chinese label breaks between its characters, so that a long one wraps in its column and leaves its value the room
// of its name and number: "TheDawn（13）" stays whole beside "发送消息致以下联盟的全体成员", where it broke inside its
// brackets.
TEST_F(SmallListCard, AChineseLabelWrapsRatherThanBreakItsValue) {
    show("ChineseS", "发送消息致以下联盟的全体成员: TheDawn（13）\r\n世界排名: 3");
    QQuickItem* const value = showing("TheDawn");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->property("lineCount").toInt(), 1) << value->width();
}

// A label stands on the baseline of its value, also in a face that keeps far more room between its lines than its
// letters need, as the Arabic one does.
TEST_F(ListCard, ALabelStandsOnTheBaselineOfItsValueInARightToLeftFace) {
    show("Arabic", "Sample Rank: 1\r\nSample Power: 10,202,165");
    QQuickItem* const label = showing("Sample Power");
    QQuickItem* const value = showing("10,202,165");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(baseline(*label), baseline(*value), 1);
}

// The window holds a text's last two words together, "تحالف Concord", so that no paragraph ends in one alone. A title
// evens its own lines, and breaks between them where that comes out most even: "مصرف تحالف" over "Concord", rather
// than "مصرف" alone over the rest, as the alliance bank's title did at 360 beside its two controls.
TEST_F(SmallListCard, ATitleEvensItsLinesAcrossItsLastTwoWords) {
    show("Arabic", "");
    const std::string title = "مصرف تحالف Concord";
    dynamic_cast<Label&>(*scene().findNode("showGameRanksAndPower/title")).setText(title);
    driver.settle();
    QQuickItem* shown = nullptr;
    forEachItem(*client.desktop().window().contentItem(), [&](QQuickItem& item) {
        if (isA(item, "Title") && item.isVisible() && read(item).find("Concord") != std::string::npos) shown = &item;
    });
    ASSERT_NE(shown, nullptr);
    // The marks that give a right-to-left title and its Latin name their directions take no room.
    const QString lines = QString::fromStdString(read(*shown))
                              .remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
    EXPECT_EQ(lines.toStdString(), "مصرف تحالف\nConcord");
}

// An alliance's card in the list of alliances draws its "Label: value" lines as a grid, as a country's card does.
TEST_F(ListCard, AnAlliancesCardIsAGridOfFacts) {
    show("English", "", "Alliances", "showGameAlliancesList");
    const auto labelled = [&](const std::string& label) {
        QQuickItem* found = nullptr;
        forEachItem(*client.desktop().window().contentItem(), [&](QQuickItem& item) {
            if (isA(item, "PlainText") && item.isVisible() && read(item) == label) found = &item;
        });
        return found;
    };
    EXPECT_NE(labelled("Members"), nullptr);
    EXPECT_NE(labelled("Total Power"), nullptr);
}

constexpr int titleSize = 20;
constexpr int titleFloor = 18;

struct PageTitle : ClientTest {
    // The shown page's title and the dim line under it, with "menuTitle" set to `text`. The start screen's own title
    // stays in view under the menu.
    std::pair<QQuickItem*, QQuickItem*> titled(const std::string& text) {
        dynamic_cast<Label&>(*scene().findNode("menuTitle")).setText(text);
        driver.settle();
        QQuickItem* title = nullptr;
        QQuickItem* below = nullptr;
        // A title of two lines is broken by a line feed where a blank, or the dash between its parts, stood.
        const auto unbroken = [](const QQuickItem& item, const QString& parting) {
            return QString::fromStdString(read(item)).replace(u'\n', parting).toStdString();
        };
        forEachItem(*client.desktop().window().contentItem(), [&](QQuickItem& item) {
            if (isA(item, "Title") && item.isVisible() &&
                (text.starts_with(unbroken(item, " ")) || text.starts_with(unbroken(item, " - ")))) {
                title = &item;
            }
        });
        if (title) {
            const auto siblings = title->parentItem()->childItems();
            below = siblings.at(siblings.indexOf(title) + 1);
            // The line is made only for a title that has figures.
            if (auto* made = below->property("item").value<QQuickItem*>()) below = made;
        }
        return {title, below};
    }
    static int size(const QQuickItem& title) { return title.property("font").value<QFont>().pixelSize(); }
    static int lines(const QQuickItem& title) { return title.property("lineCount").toInt(); }

    // The room of a title's line, as a short title has it, and a title's width there at the floor.
    struct AtTheFloor {
        qreal room = 0;
        QFont font;
        qreal width(const std::string& text) const {
            return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text));
        }
        // `start` and then each word, up to the first that makes it wider than the room.
        std::string tooWide(std::string start, std::initializer_list<const char*> words) const {
            for (const char* word : words) {
                if (width(start) > room) break;
                start += word;
            }
            return start;
        }
    };
    AtTheFloor atTheFloor() {
        const auto [shortTitle, _] = titled("Language");
        if (!shortTitle) return {};
        AtTheFloor floor{.room = shortTitle->width(), .font = shortTitle->property("font").value<QFont>()};
        floor.font.setPixelSize(titleFloor);
        return floor;
    }
};

TEST_F(PageTitle, ShrinksToTheFloorBeforeItTakesASecondLine) {
    const auto [shortTitle, _] = titled("Language");
    ASSERT_NE(shortTitle, nullptr);
    EXPECT_EQ(size(*shortTitle), titleSize);
    const qreal room = shortTitle->width();

    // A title a little too wide for its line at the full size fits when slightly smaller, and is not set smaller.
    QFont font = shortTitle->property("font").value<QFont>();
    font.setPixelSize(titleSize);
    std::string slightlyWide = "Contact";
    for (const char* word : {" Permission", " Options", " for", " the", " World", " Alliance", " Votes", " Now"}) {
        if (QFontMetricsF(font).horizontalAdvance(QString::fromStdString(slightlyWide)) > room) break;
        slightlyWide += word;
    }
    ASSERT_LT(QFontMetricsF(font).horizontalAdvance(QString::fromStdString(slightlyWide)), room * 1.1);
    const auto [shrunk, __] = titled(slightlyWide);
    EXPECT_GT(size(*shrunk), titleFloor - 1) << slightlyWide;
    EXPECT_LT(size(*shrunk), titleSize) << slightlyWide;
    EXPECT_EQ(lines(*shrunk), 1) << slightlyWide;

    const auto [wrapped, ___] = titled("Requests and Resolutions of the Assembly");
    EXPECT_EQ(size(*wrapped), titleFloor);
    EXPECT_EQ(lines(*wrapped), 2);

    // Just too wide at the floor, it breaks where its two lines come out most even, rather than leave its last word
    // alone on the second line.
    font.setPixelSize(titleFloor);
    std::string justTooWide = "Concord";
    for (const char* word : {" Joint", " Attacks", " of", " the", " Northern", " Alliance", " Now", " Playing"}) {
        if (QFontMetricsF(font).horizontalAdvance(QString::fromStdString(justTooWide)) > room) break;
        justTooWide += word;
    }
    const auto [balanced, ____] = titled(justTooWide);
    ASSERT_NE(balanced, nullptr) << justTooWide;
    EXPECT_EQ(lines(*balanced), 2) << justTooWide;
    // Broken before its last word, its first line would be all the rest; an even break makes both lines narrower.
    const QString allButLast = QString::fromStdString(justTooWide.substr(0, justTooWide.rfind(' ')));
    EXPECT_LT(balanced->property("contentWidth").toReal(), QFontMetricsF(font).horizontalAdvance(allButLast))
        << read(*balanced);
}

// The Thai face keeps more of its line for the marks above and below its letters than the Latin one does, so that
// its letters are that much smaller at one size. A Thai title is set larger by the same share, and a long one shrinks
// to the floor of every title, where it kept to one line before, and only then wraps.
TEST_F(PageTitle, AThaiTitleIsSetLargerByTheRoomThatItsFaceKeepsForItsMarks) {
    Language::Instance->SetLangugae(LanguageId::Thai);
    const auto lineOf = [](const char* family) {
        QFont font(family);
        font.setPixelSize(titleSize);
        font.setBold(true);
        return QFontMetricsF(font).lineSpacing();
    };
    const double larger = lineOf("Noto Sans Thai") / lineOf("Noto Sans");
    ASSERT_GT(larger, 1.05);

    const auto [shortTitle, _] = titled("ศูนย์จารกรรม");
    ASSERT_NE(shortTitle, nullptr);
    EXPECT_EQ(shortTitle->property("font").value<QFont>().family().toStdString(), "Noto Sans Thai");
    EXPECT_EQ(size(*shortTitle), std::lround(titleSize * larger));

    const auto [shrunk, __] = titled("กลุ่มพันธมิตรที่กำลังเล่น: 12");
    EXPECT_GE(size(*shrunk), titleFloor);
    EXPECT_EQ(lines(*shrunk), 1);

    std::string longTitle;
    for (int word = 0; word < 8; ++word) longTitle += "กลุ่มพันธมิตร ";
    const auto [wrapped, ___] = titled(longTitle);
    EXPECT_EQ(size(*wrapped), titleFloor);
    EXPECT_GT(lines(*wrapped), 1);
}

TEST_F(PageTitle, PutsItsFiguresOnOneDimLineBelowIt) {
    const auto [title, below] = titled("Alliances - Now Playing 12");
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(read(*title), "Alliances");
    EXPECT_EQ(read(*below), "Now Playing 12");

    const auto [members, figures] = titled("Alliance Members\nTotal Members 2\nBalance (millions): $1,700");
    EXPECT_EQ(read(*members), "Alliance Members");
    // The game holds a figure to its label with a no-break space.
    EXPECT_EQ(figures->property("text").toString().replace(QChar(0xA0), ' ').toStdString(),
              "Total Members 2 \u00B7 Balance (millions): $1,700");

    const auto [named, none] = titled("War Room - Attack Window");
    EXPECT_EQ(read(*named), "War Room - Attack Window");
    EXPECT_EQ(read(*none), "");
}

// A title over a dim line of figures, just too wide for its line at the floor, shrinks a little further rather than
// take a second line, which would make a header of three ("Concord / Alliance Bank" over its balance at 360); one
// far too wide still takes two at the floor.
TEST_F(PageTitle, OverItsFiguresShrinksRatherThanTakeASecondLine) {
    const AtTheFloor floor = atTheFloor();
    const std::string justTooWide =
        floor.tooWide("Concord", {" Bank", " of", " the", " Sea", " and", " Far", " Old", " Red", " Map", " Now"});
    ASSERT_GT(floor.width(justTooWide), floor.room);
    ASSERT_LT(floor.width(justTooWide), floor.room * titleFloor / 16) << justTooWide;

    const auto [shrunk, figures] = titled(justTooWide + "\nBalance (millions): $12,900");
    ASSERT_NE(shrunk, nullptr) << justTooWide;
    EXPECT_EQ(lines(*shrunk), 1) << justTooWide;
    EXPECT_LT(size(*shrunk), titleFloor);
    EXPECT_GE(size(*shrunk), 15);
    EXPECT_EQ(read(*figures), "Balance (millions): $12,900");

    // Without figures it takes two lines at the floor, as before.
    const auto [wrapped, __] = titled(justTooWide);
    EXPECT_EQ(lines(*wrapped), 2) << justTooWide;
    EXPECT_EQ(size(*wrapped), titleFloor);

    const auto [farTooWide, ___] = titled("Requests and Resolutions of the Assembly\nTotal Members 2");
    EXPECT_EQ(lines(*farTooWide), 2);
    EXPECT_EQ(size(*farTooWide), titleFloor);
}

// A title of two parts that does not fit on its line even at the floor takes a line for each, which the break parts as
// its dash did, rather than start its second line with the dash: "Diplomacy" over "Partners".
TEST_F(PageTitle, TooWideAtTheFloorBreaksAtItsDash) {
    const auto [title, _] = titled("Requests and Resolutions - Alliance Votes");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(read(*title), "Requests and Resolutions\nAlliance Votes");
    EXPECT_EQ(size(*title), titleFloor);
}

// A title whose two parts are each a little too wide for the line even at the floor shrinks a little further rather
// than take a third line, as "Alliantieverkiezing / uitgebrachte stemmen" did at 360.
TEST_F(PageTitle, TooWideForTwoLinesAtTheFloorShrinksRatherThanTakeAThird) {
    const AtTheFloor floor = atTheFloor();
    const std::string part =
        floor.tooWide("Alliance", {" Election", " Votes", " Cast", " So", " Far", " This", " Season", " Now"});
    ASSERT_GT(floor.width(part), floor.room);
    ASSERT_LT(floor.width(part), floor.room * 1.15) << part;

    const auto [title, __] = titled(part + " - " + part);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(read(*title), part + "\n" + part);
    EXPECT_EQ(lines(*title), 2);
    EXPECT_LT(size(*title), titleFloor);
    EXPECT_GE(size(*title), 15);
}

}  // namespace
}  // namespace taldris::test
