#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <QAccessible>
#include <QClipboard>
#include <QJsonArray>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/client_test.h"
#include "app/library_calls.h"
#include "host/services/speech_reader.h"
#include "host/window/drawn_text.h"
#include "host/window/item_finder.h"
#include "host/window/layout_stack.h"
#include "host/window/qml_cache.h"
#include "host/window/sprite_images.h"
#include "screens/base/option_list.h"
#include "screens/base/paged_list.h"
#include "screens/base/screen.h"
#include "support/temporary_folder.h"

namespace taldris::test {
namespace {

using testing::ElementsAre;

struct Window : ClientTest {
    bool succeeds(const QString& command) { return driver.execute(command)["ok"].toBool(); }
    const Services& services() { return scene().services(); }
    Label& label(std::string_view path) { return dynamic_cast<Label&>(*scene().findNode(path)); }
};

TEST_F(Window, AScriptStopsAtItsFirstFailureAndStandardInputDoesNot) {
    for (const bool isScript : {true, false}) {
        std::istringstream commands("# a comment\nexpect menuTitle Language\npress nothing\nlook\n");
        std::ostringstream answers;
        EXPECT_FALSE(driver.run(commands, answers, isScript));
        EXPECT_EQ(std::ranges::count(answers.str(), '\n'), isScript ? 2 : 3);
    }
    for (const char* wrong : {"dance", "expect menuTitle Wood", "key nokey", "advance soon", "type menuTitle x",
                              "press options/English/explain"}) {
        EXPECT_FALSE(succeeds(wrong)) << wrong;
    }
}

// A row's proxy is not a widget's: the sanitizers report a wrong cast before the press is refused.
TEST_F(Window, ARowIsNotPressedButItsButtonsAre) {
    for (const char* row : {"options/English", "options/Hebrew"}) EXPECT_FALSE(succeeds(QString("press ") + row));
    EXPECT_TRUE(succeeds("press options/English/choose"));
}

TEST_F(Window, ScreensArePicturedUnderTheSuffixOfTheirTour) {
    const TemporaryFolder pictures;
    Driver tour{client.desktop(), client.clock(), warnings, QString::fromStdString(pictures.path().string())};
    const auto pictured = [&](const char* name) { return std::filesystem::exists(pictures.path() / name); };
    ASSERT_TRUE(tour.execute("pictures zh-Hans")["ok"].toBool());
    EXPECT_TRUE(pictured("menuSelectLanguage-zh-Hans.png"));
    ASSERT_TRUE(tour.execute("press options/ChineseS/choose")["ok"].toBool());
    EXPECT_TRUE(pictured("showGameStartScreen-zh-Hans.png"));
    EXPECT_FALSE(pictured("showGameStartScreen.png"));
    // A picture that the tour names itself takes the suffix too, so that one in each language stands beside the rest.
    ASSERT_TRUE(tour.execute("shot start.png")["ok"].toBool());
    EXPECT_TRUE(pictured("start-zh-Hans.png"));

    ASSERT_TRUE(tour.execute("pictures")["ok"].toBool());
    EXPECT_TRUE(pictured("showGameStartScreen.png"));
    for (const char* wrong : {"pictures ../ru", "pictures r u", "pictures ru/"}) {
        EXPECT_FALSE(tour.execute(wrong)["ok"].toBool()) << wrong;
    }
}

TEST_F(Window, ALongListMakesOnlyTheRowsNearTheViewAndTabReachesTheRest) {
    Node& lastRow = *scene().findNode("options/Hebrew");
    EXPECT_EQ(lastRow.observer(), nullptr);

    const int tabsToTheLastRow = 1 + 29;  // the close button comes first
    for (int tab = 0; tab < tabsToTheLastRow; ++tab) ASSERT_TRUE(succeeds("key tab"));
    ASSERT_TRUE(succeeds("key return"));
    EXPECT_TRUE(scene().textStyle().rightToLeft);
}

// While the boxes settle, a row that was just made moves the list for a moment. A row dropped at such a move and made
// again at the next never let them settle: the window made rows without end, and its memory grew until it crashed.
TEST_F(Window, ARowThatLeavesTheViewForAMomentIsKeptAndOneThatStaysAwayIsDropped) {
    const QPointer<QQuickItem> row = revealItem(client.desktop(), *scene().findNode("options/Hebrew/choose"));
    ASSERT_NE(row, nullptr);
    QQuickItem* scroller = row->parentItem();
    while (scroller->objectName() != "scroller") scroller = scroller->parentItem();
    const qreal end = scroller->property("contentY").toReal();
    ASSERT_GT(end, 0);

    scroller->setProperty("contentY", 0);
    scroller->setProperty("contentY", end);
    driver.settle();
    EXPECT_NE(row, nullptr);

    scroller->setProperty("contentY", 0);
    driver.settle();
    EXPECT_EQ(row, nullptr);
}

// A list of tall cards, as the Hall of Fame after a play, stood in for the rows not yet made at a guessed height,
// shorter than a card, so that nearly every row seemed to be in view and was made as the screen opened.
TEST_F(Window, AListOfTallCardsMakesOnlyTheRowsInViewAsItOpens) {
    constexpr int rowCount = 10;
    for (SceneObject* view : scene().shownViews()) view->setActive(false);
    driver.settle();
    auto& rows = dynamic_cast<Rows<ListRow>&>(*scene().findNode("showGameHallOfFame/rows"));
    rows.clear();
    for (int index = 0; index < rowCount; ++index) {
        ListRow& row = rows.add();
        row.heading.setText("Leader: Meilin " + std::to_string(index));
        row.body.setText(
            "Country Name: Nordhalla\nCapital: Isvik\nGovernment: Monarchy\n\nTotal Power: 1\n"
            "Military: 2\nEconomy: 3");
        row.footnote.setText("Total Land: 9,600 - Civilians: 5,760,000\nAlliance: Concord\nLanguage: English");
        row.offer("Card", [] {});
    }
    // Shown with its rows already in it, as on a return to the screen.
    for (Node* shown = &rows; shown; shown = shown->parent()) static_cast<Widget*>(shown)->setActive(true);
    driver.settle();

    QQuickItem* list = revealItem(client.desktop(), rows);
    ASSERT_NE(list, nullptr);
    const QQuickItem* scroller = list->parentItem();
    while (scroller->objectName() != "scroller") scroller = scroller->parentItem();
    const qreal viewBottom = scroller->mapToScene({0, scroller->height()}).y();
    // A row below the view is made only within a little of its end, which keeps the next row ready for the Tab key.
    constexpr qreal nearBelow = 120;
    int made = 0;
    for (int index = 0; index < rowCount; ++index) {
        if (!rows[static_cast<std::size_t>(index)].observer()) continue;
        ++made;
        QVariant slot;
        QMetaObject::invokeMethod(list, "slotAt", Q_RETURN_ARG(QVariant, slot), Q_ARG(QVariant, index));
        EXPECT_LT(slot.value<QQuickItem*>()->mapToScene({}).y(), viewBottom + nearBelow) << "row " << index;
    }
    EXPECT_LT(made, rowCount);
}

TEST_F(Window, TheKeysScrollAPageThatDoesNotHoldTheFocus) {
    const QQuickItem* row = revealItem(client.desktop(), *scene().findNode("options/English/choose"));
    const qreal top = row->mapToScene({}).y();
    ASSERT_TRUE(succeeds("key pgdown"));
    EXPECT_LT(row->mapToScene({}).y(), 0);
    ASSERT_TRUE(succeeds("key tab"));  // to the close button, in the header
    ASSERT_TRUE(succeeds("key pgup"));
    EXPECT_EQ(row->mapToScene({}).y(), top);
}

TEST_F(Window, TheBackControlAndTheMousesBackButtonSendTheBackKey) {
    ASSERT_TRUE(succeeds("press windowBack"));
    EXPECT_EQ(scene().shownViews().front()->name(), "showGameStartScreen");

    ASSERT_TRUE(succeeds("press languageButton"));
    QMouseEvent press(QEvent::MouseButtonPress, {9, 9}, {9, 9}, Qt::BackButton, Qt::BackButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&client.desktop().window(), &press);
    driver.settle();
    EXPECT_EQ(scene().shownViews().front()->name(), "showGameStartScreen");
}

// A screen comes in over a few frames but takes input from its first; a picture shows it once it has arrived.
TEST_F(Window, AScreenTakesInputAtOnceAndIsPicturedWhenItHasArrived) {
    const auto shownLayout = [&] {
        const auto layouts = client.desktop().stage().childItems();
        return *std::ranges::find_if(layouts, &QQuickItem::isVisible);
    };
    QQuickItem* menu = shownLayout();
    EXPECT_FALSE(menu->property("moving").toBool());
    EXPECT_EQ(menu->opacity(), 1);

    menu->setVisible(false);
    menu->setVisible(true);
    EXPECT_TRUE(menu->property("moving").toBool());
    EXPECT_GE(menu->opacity(), 0.5);
    ASSERT_TRUE(succeeds("press options/English/choose"));
    EXPECT_EQ(scene().shownViews().front()->name(), "showGameStartScreen");
}

TEST_F(Window, RowsThatAPressDestroysLeaveNoBindingBehind) {
    dynamic_cast<OptionList&>(*scene().findNode("options")).clearOptions();
    driver.settle();
    EXPECT_EQ(warnings.take().join("\n").toStdString(), "");
}

TEST_F(Window, MarkupIsShownAsItWasWritten) {
    const auto widthOf = [&](const char* text) {
        label("menuTitle").setText(text);
        driver.settle();
        return revealItem(client.desktop(), label("menuTitle"))->implicitWidth();
    };
    EXPECT_GT(widthOf("<b>Name</b>"), widthOf("Name") * 2);
}

TEST_F(Window, TheShareSheetCoversTheGameUntilTheBackKeyClosesIt) {
    services().shareSheet.share({"Join me", "https://game.example/42", true});
    driver.settle();
    EXPECT_FALSE(succeeds("press options/English/choose"));
    ASSERT_TRUE(succeeds("press shareCopy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Join me\nhttps://game.example/42");
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(400, 840));

    ASSERT_TRUE(succeeds("key escape"));
    EXPECT_EQ(scene().shownViews().front()->name(), "menuSelectLanguage");
    EXPECT_TRUE(succeeds("press options/English/choose"));
}

// A sheet is read no larger than it is drawn: the share sheet shows the whole window a third as high.
TEST_F(Window, ReadsASheetNoLargerThanItIsDrawn) {
    services().shareSheet.share({"Join me", "https://game.example/42", true});
    driver.settle();
    std::vector<const QQuickItem*> sheets;
    const auto findSheets = [&](const QQuickItem& item, const auto& self) -> void {
        if (item.inherits("QQuickImage") && item.property("source").toUrl().isLocalFile()) sheets.push_back(&item);
        for (const QQuickItem* child : item.childItems()) self(*child, self);
    };
    findSheets(*client.desktop().window().contentItem(), findSheets);
    ASSERT_EQ(sheets.size(), 1U);
    const QQuickItem& sheet = *sheets.front();
    EXPECT_EQ(sheet.property("status").toInt(), 1) << "ready";
    EXPECT_GT(sheet.implicitWidth(), 0);
    EXPECT_LE(sheet.implicitWidth(), std::ceil(sheet.width()));
    EXPECT_LE(sheet.implicitHeight(), std::ceil(sheet.height()));
}

// A screenshot is a picture of the whole window, a megabyte or more, which the sheet lets go of as it closes.
TEST_F(Window, TheShareSheetLetsGoOfItsScreenshotOnceItCloses) {
    const auto sheetsDrawn = [&] {
        const auto count = [](const QQuickItem& item, const auto& self) -> std::size_t {
            std::size_t found = item.inherits("QQuickImage") && item.property("source").toUrl().isLocalFile();
            for (const QQuickItem* child : item.childItems()) found += self(*child, self);
            return found;
        };
        return count(*client.desktop().window().contentItem(), count);
    };
    const auto heldBytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    const double screenshotBytes = phoneWindowSize.width() * phoneWindowSize.height() * 4.0;
    const double before = heldBytes();
    services().shareSheet.share({"Join me", "https://game.example/42", true});
    driver.settle();
    ASSERT_EQ(sheetsDrawn(), 1U);
    ASSERT_GT(heldBytes() - before, screenshotBytes);

    ASSERT_TRUE(succeeds("key escape"));
    EXPECT_LT(heldBytes() - before, screenshotBytes / 2);
}

// An animation's sheet is read from its file once at each size: a screen opened again, with its layout made anew,
// shows it without reading the file again.
TEST_F(Window, AnAnimationShownAgainIsNotReadFromItsFileAgain) {
    const auto open = [&](ScreenId id) {
        dynamic_cast<Screen&>(*scene().shownViews().front()).open(id);
        driver.settle();
    };
    const auto showsASheet = [&] {
        const auto isShownSheet = [](const QQuickItem& item, const auto& self) -> bool {
            if (item.inherits("QQuickImage") && item.property("source").toString().contains("Animations/") &&
                item.property("status").toInt() == 1 && item.isVisible()) {
                return true;
            }
            return std::ranges::any_of(item.childItems(), [&](const QQuickItem* child) { return self(*child, self); });
        };
        return isShownSheet(*client.desktop().window().contentItem(), isShownSheet);
    };
    ASSERT_TRUE(succeeds("press options/English/choose"));
    // An empty list shows its animation.
    open(ScreenId::showGameDiplomacyShipments);
    ASSERT_TRUE(showsASheet());
    // Past the one hidden layout that is kept.
    open(ScreenId::showGameEconomyScreen);
    open(ScreenId::showGameWarRoom);
    const std::size_t before = picturesDecoded();
    open(ScreenId::showGameDiplomacyShipments);
    EXPECT_TRUE(showsASheet());
    EXPECT_EQ(picturesDecoded() - before, 0U);
}

TEST_F(Window, AShortcutKeyStaysWithTheShareSheetThatCoversTheGame) {
    ASSERT_TRUE(succeeds("press windowBack"));  // to the start screen, where F1 switches the reader
    const bool wasReading = services().reader.isOn();
    services().shareSheet.share({"Join me", "https://game.example/42", true});
    driver.settle();
    ASSERT_TRUE(succeeds("key f1"));
    EXPECT_EQ(services().reader.isOn(), wasReading);

    ASSERT_TRUE(succeeds("key escape"));
    ASSERT_TRUE(succeeds("key f1"));
    EXPECT_NE(services().reader.isOn(), wasReading);
}

TEST_F(Window, AVideoRewardsOnlyWhenItRunsToItsEnd) {
    for (const char* ending : {"advance 5", "press videoClose"}) {
        std::vector<AdvertEvent> events;
        services().adverts.load(AdvertKind::RewardedVideo, "", [&](AdvertEvent event) { events.push_back(event); });
        driver.settle();
        services().adverts.show(AdvertKind::RewardedVideo);
        driver.settle();
        ASSERT_TRUE(succeeds(ending));
        EXPECT_EQ(std::ranges::count(events, AdvertEvent::RewardEarned), ending[0] == 'a' ? 1 : 0);
        EXPECT_EQ(events.back(), AdvertEvent::Closed);
    }
}

// A return to the last screen finds its layout as it left it. The layout that is no longer kept outlasts the frame of
// the switch, which need not wait for its destruction, and goes once the new one has been drawn: the window holds at
// most one layout over its shown and kept ones, and none once the frame is done.
TEST_F(Window, KeepsTheLastHiddenLayoutAndDropsTheOlderOnceTheNewOneIsDrawn) {
    constexpr std::size_t shownAndKept = 1 + LayoutStack::hiddenLayoutsKept;
    const auto named = [](QQuickItem* item, const QString& name, const auto& self) -> QQuickItem* {
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = self(child, name, self)) return found;
        }
        return nullptr;
    };
    QQuickItem& stage = *named(client.desktop().window().contentItem(), "stage", named);
    std::size_t mostHeld = 0;
    QObject::connect(&stage, &QQuickItem::childrenChanged,
                     [&] { mostHeld = std::max<std::size_t>(mostHeld, stage.childItems().size()); });
    std::vector<qsizetype> heldBySwitches;
    const auto open = [&](ScreenId id) {
        dynamic_cast<Screen&>(*scene().shownViews().front()).open(id);
        client.desktop().runFrame(0);
        heldBySwitches.push_back(stage.childItems().size());
        driver.settle();
        const QList<QQuickItem*> held = stage.childItems();
        EXPECT_LE(held.size(), shownAndKept);
        return *std::ranges::find_if(held, &QQuickItem::isVisible);
    };
    const std::array ids{ScreenId::showGameEconomyScreen, ScreenId::showGameFactoriesScreen,
                         ScreenId::showGameTechnologyScreen, ScreenId::showGameWarRoom, ScreenId::showGameSpyCenter};
    // Guarded, since a new layout may be made where a dropped one was.
    std::vector<QPointer<QQuickItem>> layouts;
    for (const ScreenId id : ids) layouts.emplace_back(open(id));
    EXPECT_EQ(std::ranges::count(layouts, nullptr), ids.size() - shownAndKept);
    EXPECT_EQ(heldBySwitches.back(), shownAndKept + LayoutStack::layoutsLeftOver);
    ASSERT_NE(layouts[3], nullptr);
    EXPECT_EQ(open(ids[3]), layouts[3]);
    EXPECT_EQ(mostHeld, shownAndKept + LayoutStack::layoutsLeftOver);
}

// A desktop's screen reader is told of an item only once a reader is on, since telling it costs every layout a sixth
// of its making; then it hears each button by the game's own words and can press it, the items made before included.
TEST_F(Window, AScreenReaderHearsAndPressesAButtonOnceAReaderIsOn) {
    ASSERT_TRUE(succeeds("press windowBack"));  // to the start screen, where F1 switches the reader
    ASSERT_FALSE(services().reader.isOn());
    ASSERT_NE(scene().findNode("play_button"), nullptr);
    Node& play = *scene().findNode("play_button");
    QQuickItem* item = revealItem(client.desktop(), play);
    ASSERT_NE(item, nullptr);
    const auto told = [&] { return QAccessible::queryAccessibleInterface(item); };
    EXPECT_EQ(told(), nullptr);

    ASSERT_TRUE(succeeds("key f1"));
    ASSERT_TRUE(services().reader.isOn());
    ASSERT_NE(told(), nullptr);
    EXPECT_EQ(told()->role(), QAccessible::Button);
    EXPECT_THAT(told()->text(QAccessible::Name).toStdString(), testing::HasSubstr("Play"));
    EXPECT_EQ(told()->text(QAccessible::Name), item->property("spokenText").toString());
    const int clicks = dynamic_cast<WidgetProxy&>(client.desktop().bridge().proxyOf(play)).clickCount();
    told()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(dynamic_cast<WidgetProxy&>(client.desktop().bridge().proxyOf(play)).clickCount(), clicks + 1);
}

// What the reader is told of a screen that has just been opened waits for the screen's first frame, which it would
// otherwise hold up: the focused control is spoken, and the items are told to a desktop's screen reader, once the
// screen has been drawn.
TEST_F(Window, TheReaderHearsANewScreenOnceItIsDrawn) {
    ASSERT_TRUE(succeeds("press windowBack"));  // to the start screen, where F1 switches the reader
    ASSERT_TRUE(succeeds("key f1"));
    const auto& reader = dynamic_cast<const SpeechReader&>(services().reader);
    ASSERT_TRUE(reader.isOn());
    const QString saidBefore = reader.lastSaid();
    ASSERT_FALSE(saidBefore.isEmpty());

    // One whose layout has not been made before.
    dynamic_cast<Screen&>(*scene().shownViews().front()).open(ScreenId::popExitGame);
    client.desktop().runFrame(0);
    QQuickItem* focused = client.desktop().window().activeFocusItem();
    ASSERT_NE(focused, nullptr);
    const QString spoken = focused->property("spokenText").toString();
    ASSERT_FALSE(spoken.isEmpty());
    ASSERT_NE(spoken, saidBefore);
    EXPECT_EQ(reader.lastSaid(), saidBefore);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(focused), nullptr);

    drawNow(client.desktop().window());
    client.desktop().runFrame(0);
    EXPECT_EQ(reader.lastSaid(), spoken);
    ASSERT_NE(QAccessible::queryAccessibleInterface(focused), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name), spoken);
}

// A face stays open while some layout draws with it, and for a few screens after, in case its script comes back: the
// language menu names Chinese in its own letters, and its layout is kept for one screen more.
TEST_F(Window, ClosesTheFacesThatNoLayoutHasDrawnWithForAFewScreens) {
    const auto isOpen = [](std::string_view face) {
        std::ifstream maps("/proc/self/maps");
        return std::string(std::istreambuf_iterator<char>(maps), {}).find(face) != std::string::npos;
    };
    const auto open = [&](ScreenId id) {
        dynamic_cast<Screen&>(*scene().shownViews().front()).open(id);
        driver.settle();
    };
    constexpr std::string_view chineseFace = "NotoSansCJK";
    // A language that is chosen closes every face.
    ASSERT_TRUE(succeeds("press options/English/choose"));
    open(ScreenId::showGameEconomyScreen);
    ASSERT_FALSE(isOpen(chineseFace));

    open(ScreenId::menuSelectLanguage);
    ASSERT_TRUE(isOpen(chineseFace));
    const std::array screens{ScreenId::showGameEconomyScreen, ScreenId::showGameFactoriesScreen};
    int shown = 0;
    for (; isOpen(chineseFace) && shown <= Bridge::switchesFacesOutlive; ++shown) open(screens[shown % screens.size()]);
    EXPECT_EQ(shown, Bridge::switchesFacesOutlive + 1);
}

// The faces and letters of the screens that are drawn stay open from one screen to the next, so that a screen opened
// again, even one whose layout is made anew, loads no glyph that it loaded before. So they do while texts in other
// scripts come and go between them, as the language menu's names do, or a player's name in Hebrew.
TEST_F(Window, AScreenOpenedAgainDrawsWithTheLettersThatItLoadedBefore) {
    const auto open = [&](ScreenId id) {
        dynamic_cast<Screen&>(*scene().shownViews().front()).open(id);
        driver.settle();
    };
    // Once the language menu has gone, with the faces of its names.
    ASSERT_TRUE(succeeds("press options/English/choose"));
    open(ScreenId::showGameWarRoom);
    const std::array screens{ScreenId::showGameEconomyScreen, ScreenId::showGameFactoriesScreen,
                             ScreenId::menuSelectLanguage, ScreenId::showGameTechnologyScreen};
    for (const ScreenId id : screens) open(id);
    for (const ScreenId id : screens) {
        const std::size_t before = glyphsLoaded();
        open(id);
        EXPECT_EQ(glyphsLoaded() - before, 0U) << nameOf(id);
    }
}

// Latin letters are drawn in the built-in face, which stays open for the signs of every language: in Arabic, however
// many screens in a row show no name in Latin letters, they close no face, and ask for none again.
TEST_F(Window, AScreenInAnotherScriptWithoutLatinLettersClosesNoFace) {
    const auto open = [&](ScreenId id) {
        dynamic_cast<Screen&>(*scene().shownViews().front()).open(id);
        driver.settle();
    };
    ASSERT_TRUE(succeeds("press options/Arabic/choose"));
    // The About page and the player's own country show names in Latin letters, while the faces of the language menu's
    // names go.
    const std::array withLatinNames{ScreenId::showGameCreditScreen, ScreenId::showGamePlayerCountry};
    for (int shown = 0; shown < 2 * Bridge::switchesFacesOutlive; ++shown) open(withLatinNames[shown % 2]);
    const std::array inArabicAlone{ScreenId::showGameEconomyScreen, ScreenId::showGameFactoriesScreen,
                                   ScreenId::showGameSettings, ScreenId::showGameUnitedNations};
    for (const ScreenId id : inArabicAlone) open(id);
    const std::size_t before = facesMatched();
    for (int shown = 0; shown < 2 * Bridge::switchesFacesOutlive; ++shown)
        open(inArabicAlone[shown % inArabicAlone.size()]);
    EXPECT_EQ(facesMatched() - before, 0U);
}

TEST_F(Window, AnUnsetLinkGetsAShortNotice) {
    services().urls.open("");
    EXPECT_TRUE(succeeds("expect window/notice No address"));
    ASSERT_TRUE(succeeds("advance 5"));
    EXPECT_FALSE(succeeds("expect window/notice No address"));
}

// Fontconfig knows only the faces that the game draws in, and a program that the game starts, such as a browser,
// still finds every font of the system.
TEST_F(Window, DrawsInItsOwnFacesAndLeavesTheSystemsToOtherPrograms) {
    const auto families = [] {
        std::set<std::string> found;
        FcPattern* const any = FcPatternCreate();
        FcObjectSet* const family = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* const fonts = FcFontList(nullptr, any, family);
        for (int index = 0; index < fonts->nfont; ++index) {
            FcChar8* name = nullptr;
            for (int value = 0; FcPatternGetString(fonts->fonts[index], FC_FAMILY, value, &name) == FcResultMatch;
                 ++value)
                found.insert(reinterpret_cast<const char*>(name));
        }
        FcFontSetDestroy(fonts);
        FcObjectSetDestroy(family);
        FcPatternDestroy(any);
        return found;
    }();
    EXPECT_TRUE(families.contains("Noto Sans"));
    EXPECT_TRUE(families.contains("Noto Sans CJK TC"));
    EXPECT_FALSE(families.contains("Noto Serif"));
    EXPECT_FALSE(families.contains("Noto Sans Tamil"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("FONTCONFIG_FILE"));
}

// An update that changes a component must not meet the layouts compiled against its old shape.
TEST(QmlCache, EachSetOfQmlFilesIsCompiledIntoAFolderOfItsOwn) {
    namespace fs = std::filesystem;
    const TemporaryFolder cache;
    const TemporaryFolder game;
    const TemporaryFolder otherGame;
    for (const fs::path& assets : {game.path(), otherGame.path()}) {
        fs::create_directories(assets / "qml/Taldris");
        std::ofstream(assets / "qml/Taldris/Caption.qml") << "Text {}";
    }
    const fs::path first = qmlCacheFolder(cache.path(), game.path());
    const fs::path other = qmlCacheFolder(cache.path(), otherGame.path());
    EXPECT_TRUE(fs::is_directory(first));
    EXPECT_NE(other, first);
    EXPECT_EQ(qmlCacheFolder(cache.path(), game.path()), first);

    std::ofstream(game.path() / "qml/Taldris/Caption.qml") << "Text { property int shape }";
    const fs::path updated = qmlCacheFolder(cache.path(), game.path());
    EXPECT_NE(updated, first);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::exists(other));
    // A file that is not QML changes nothing.
    std::ofstream(game.path() / "qml/Taldris/qmldir") << "module Taldris";
    EXPECT_EQ(qmlCacheFolder(cache.path(), game.path()), updated);
}

// QML needs the application.
using SpriteImagesTest = ApplicationTest<>;

// The size at which an Image of that fill mode reads a file when it asks for a size.
QSize sizeReadByQml(QQmlEngine& engine, const QString& file, QSize asked, const char* fillMode) {
    QQmlComponent component(&engine);
    component.setData(QString("import QtQuick\nImage { source: '%1'; sourceSize: Qt.size(%2, %3); fillMode: Image.%4 }")
                          .arg(QUrl::fromLocalFile(file).toString())
                          .arg(asked.width())
                          .arg(asked.height())
                          .arg(fillMode)
                          .toUtf8(),
                      {});
    const std::unique_ptr<QObject> image(component.create());
    return {image->property("implicitWidth").toInt(), image->property("implicitHeight").toInt()};
}

// A kept sprite must look as the file would: QML reads a file at the size that fits in the one asked for.
TEST_F(SpriteImagesTest, EachSizeIsWhatQmlReadsFromTheFileAndIsKeptUntilTheFileChanges) {
    namespace fs = std::filesystem;
    const TemporaryFolder sprites;
    const TemporaryFolder cache;
    const QString wide = QString::fromStdString((sprites.path() / "wide.png").string());
    QImage picture(60, 30, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(wide));

    QQmlEngine engine;
    const auto readByQml = [&](QSize asked) { return sizeReadByQml(engine, wide, asked, "PreserveAspectFit"); };

    SpriteImages images(sprites.path(), cache.path());
    for (const QSize asked : {QSize(20, 20), QSize(120, 120), QSize(90, 20), QSize(24, 0)}) {
        QSize given;
        EXPECT_EQ(images.requestImage("wide", &given, asked).size(), readByQml(asked)) << asked.width();
        EXPECT_EQ(given, readByQml(asked)) << asked.width();
    }

    // Kept: a copy that is damaged, or whose file changed since, is read anew.
    const auto keptCopies = [&] {
        std::vector<fs::path> copies;
        for (const auto& entry : fs::recursive_directory_iterator(cache.path())) {
            if (entry.is_regular_file()) copies.push_back(entry.path());
        }
        return copies;
    };
    ASSERT_EQ(keptCopies().size(), 4U);
    EXPECT_EQ(images.requestImage("wide", nullptr, {20, 20}).pixelColor(5, 5), QColor(Qt::red));
    for (const fs::path& copy : keptCopies()) fs::resize_file(copy, fs::file_size(copy) / 2);
    EXPECT_EQ(images.requestImage("wide", nullptr, {20, 20}).pixelColor(5, 5), QColor(Qt::red));
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(wide));
    fs::last_write_time(wide.toStdString(), fs::last_write_time(wide.toStdString()) + std::chrono::seconds(1));
    EXPECT_EQ(images.requestImage("wide", nullptr, {20, 20}).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_TRUE(images.requestImage("missing", nullptr, {20, 20}).isNull());
}

// A sheet is drawn stretched, so it is read as a stretched Image reads its file: within the size asked for and never
// larger than the file. Its name has a folder in it.
TEST_F(SpriteImagesTest, ASheetIsReadWithinTheSizeAskedForAndKeptUnderItsFolder) {
    const TemporaryFolder assets;
    const TemporaryFolder cache;
    std::filesystem::create_directory(assets.path() / "Animations");
    const QString sheet = QString::fromStdString((assets.path() / "Animations/wide.png").string());
    QImage picture(60, 30, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(sheet));

    QQmlEngine engine;
    SpriteImages sheets(assets.path(), cache.path(), SpriteImages::Fit::Within);
    for (const QSize asked : {QSize(20, 20), QSize(120, 120), QSize(90, 20), QSize(24, 0), QSize(40, 20)}) {
        const QSize expected = sizeReadByQml(engine, sheet, asked, "Stretch");
        EXPECT_EQ(sheets.requestImage("Animations/wide", nullptr, asked).size(), expected) << asked.width();
        EXPECT_EQ(sheets.requestImage("Animations/wide", nullptr, asked).size(), expected) << "kept " << asked.width();
    }
    EXPECT_EQ(std::ranges::distance(std::filesystem::recursive_directory_iterator(cache.path())), 1 + 5)
        << "a folder, and a copy of each size";
}

// The address space that the process has ever held: an image is counted when it is made, even if never drawn.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmPeak:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

// A kept copy whose header does not match its file is read anew from the sprite, and nothing larger than the file is
// made for it first.
TEST_F(SpriteImagesTest, ADamagedCopyIsReadAnewWithoutMakingTheImageThatItsHeaderClaims) {
    namespace fs = std::filesystem;
    const TemporaryFolder sprites;
    const TemporaryFolder cache;
    QImage picture(60, 30, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString((sprites.path() / "wide.png").string())));
    SpriteImages images(sprites.path(), cache.path());
    const QSize asked(40, 20);
    const QImage good = images.requestImage("wide", nullptr, asked);
    const fs::path copy = fs::recursive_directory_iterator(cache.path())->path() / "wide-40x20";
    ASSERT_TRUE(fs::is_regular_file(copy));
    std::string kept;
    {
        std::ifstream file(copy, std::ios::binary);
        kept.assign(std::istreambuf_iterator<char>(file), {});
    }
    // The header: a mark and the source's size and time, then width, height, format and bytes per line.
    constexpr std::size_t width = 24, height = 28, lineBytes = 36, headerBytes = 40;
    struct Damage {
        const char* what;
        std::vector<std::pair<std::size_t, std::int32_t>> fields;
        std::size_t pixelBytes;
        std::size_t keptHeaderBytes = headerBytes;
    };
    const std::int32_t hugeSide = 1 << 24;  // with the other side, an image of gigabytes
    const std::size_t pixels = kept.size() - headerBytes;
    const Damage damages[]{
        {"huge width", {{width, hugeSide}, {lineBytes, hugeSide * 4}}, pixels},
        {"huge height", {{height, hugeSide}}, pixels},
        {"wider than any screen, and whole", {{width, 5000}, {height, 1}, {lineBytes, 5000 * 4}}, 5000 * 4},
        {"larger than its file", {{width, 4000}, {height, 4000}, {lineBytes, 4000 * 4}}, pixels},
        {"lines of another length", {{lineBytes, 41 * 4}}, pixels},
        {"truncated", {}, pixels / 2},
        {"half a header", {}, 0, headerBytes / 2},
        {"zero", {{width, 0}, {lineBytes, 0}}, 0},
    };
    const double peakBefore = peakMegabytes();
    for (const Damage& damage : damages) {
        std::string damaged = kept.substr(0, headerBytes) + std::string(damage.pixelBytes, '\0');
        for (const auto& [offset, value] : damage.fields) std::memcpy(damaged.data() + offset, &value, sizeof value);
        damaged.erase(damage.keptHeaderBytes, headerBytes - damage.keptHeaderBytes);
        std::ofstream(copy, std::ios::binary | std::ios::trunc) << damaged;

        const QImage read = images.requestImage("wide", nullptr, asked);
        EXPECT_TRUE(read == good) << damage.what << ": " << read.width() << "x" << read.height();
        EXPECT_EQ(fs::file_size(copy), kept.size()) << damage.what << ": kept again";
    }
    constexpr double somePictures = 64;
    EXPECT_LT(peakMegabytes() - peakBefore, somePictures);
}

TEST(DrawnText, AFigureStaysOnTheLineOfItsLabelAndItsUnit) {
    constexpr char16_t keep = u'\u00A0';
    const std::pair<QString, QString> cases[]{
        {u"Votes: 11"_qs, u"Votes:"_qs + keep + u"11"_qs},
        {u"Land +50 / Turns +25"_qs, u"Land"_qs + keep + u"+50 / Turns"_qs + keep + u"+25"_qs},
        // Nor does it break after the dash, which would start the next line with a blank. A name and its player
        // number stay on one line, at the end of a line as after a dash.
        {u"Serravia - 37"_qs, u"Serravia"_qs + keep + u"-\u2060"_qs + keep + u"37"_qs},
        {u"The Honorable Emir Odalys of Costaverna 15"_qs,
         u"The Honorable Emir Odalys of Costaverna"_qs + keep + u"15"_qs},
        {u"Admiral Temur of Altanor 33 has sent a request"_qs,
         u"Admiral Temur of Altanor"_qs + keep + u"33"_qs + keep + u"has sent a"_qs + keep + u"request"_qs},
        // A player number after its dash is no unit's figure, so the word after it may start the next line, and the
        // name before it need not break.
        {u"Evander van Aurelmont - 26 heeft een verzoek"_qs,
         u"Evander van Aurelmont"_qs + keep + u"-\u2060"_qs + keep + u"26 heeft een"_qs + keep + u"verzoek"_qs},
        // A sentence's short first word goes to the next line with the word after it, rather than end a line alone.
        {u"Each deposit has room for one factory. The Land Search technology improves your chances."_qs,
         u"Each deposit has room for one factory. The"_qs + keep + u"Land Search technology improves your"_qs + keep +
             u"chances."_qs},
        {u"Open to all. Members vote for the one who gives most."_qs,
         u"Open to all. Members vote for the one who gives"_qs + keep + u"most."_qs},
        // A label keeps the colon that a language sets after a space.
        {u"No Jets were destroyed. Date : 12/28/2026"_qs,
         u"No Jets were destroyed. Date"_qs + keep + u":"_qs + keep + u"12/28/2026"_qs},
        // The joiner between two facts ends a line rather than starting the next one.
        {u"Ja: 3 --- Nee: 0"_qs, u"Ja:"_qs + keep + u"3"_qs + keep + u"--- Nee:"_qs + keep + u"0"_qs},
        // The label of two words after it is one piece: "Time / Left:" would read as two labels.
        {u"Abstain: 0 --- Time Left: soon"_qs,
         u"Abstain:"_qs + keep + u"0"_qs + keep + u"--- Time"_qs + keep + u"Left: soon"_qs},
        // So is a label of two words after the dash that joins two facts: an escort's, in English and Arabic.
        {u"Serravia (37) - Escort Troops: 50"_qs,
         u"Serravia"_qs + keep + u"(37)"_qs + keep + u"- Escort"_qs + keep + u"Troops:"_qs + keep + u"50"_qs},
        {u"Serravia - \u062C\u0646\u0648\u062F \u0627\u0644\u0645\u0631\u0627\u0641\u0642\u0629: 50"_qs,
         u"Serravia"_qs + keep + u"- \u062C\u0646\u0648\u062F"_qs + keep +
             u"\u0627\u0644\u0645\u0631\u0627\u0641\u0642\u0629:"_qs + keep + u"50"_qs},
        // Two words in brackets, as Urdu's "(حدِ اعلیٰ)", would open on one line and close on the next.
        {u"(\u062D\u062F\u0650 \u0627\u0639\u0644\u06CC\u0670)"_qs,
         u"(\u062D\u062F\u0650"_qs + keep + u"\u0627\u0639\u0644\u06CC\u0670)"_qs},
        // A figure, its measure word and its noun, which Chinese would break between any two of its characters;
        // a longer run of them is a sentence, which breaks where it breaks, but after the noun's first character.
        {u"\u904B\u9001\u4E86 6 \u67B6\u7121\u4EBA\u6A5F - "_qs,
         u"\u904B\u9001\u4E86 6"_qs + keep + u"\u67B6\u2060\u7121\u2060\u4EBA\u2060\u6A5F - "_qs},
        {u"6 \u67B6\u7121\u4EBA\u6A5F\u904B\u9001\u4E86"_qs,
         u"6"_qs + keep + u"\u67B6\u2060\u7121\u4EBA\u6A5F\u904B\u9001\u4E86"_qs},
        // A Chinese paragraph's last character does not stand alone on its line: it stays with the one before it.
        {u"\u56E0\u6B64\u65E0\u9700\u507F\u8FD8\u3002"_qs, u"\u56E0\u6B64\u65E0\u9700\u507F\u2060\u8FD8\u3002"_qs},
        {u"\u76EE\u6807\u4E5F\u4EE5\u5168\u90E8\u5175\u529B\u53CD\u51FB\u3002\n\u51B7\u5374\u65F6\u95F4"_qs,
         u"\u76EE\u6807\u4E5F\u4EE5\u5168\u90E8\u5175\u529B\u53CD\u2060\u51FB\u3002\n\u51B7\u5374\u65F6\u95F4"_qs},
        // Nor before the full-width bracket of a Chinese player number, which Qt may start a line with.
        {u"\u6D77\u519B\u4E0A\u5C06 Temur\uFF0833\uFF09\u53D1\u6765\u4E86"_qs,
         u"\u6D77\u519B\u4E0A\u5C06 Temur\u2060\uFF0833\uFF09\u53D1\u6765\u4E86"_qs},
        // A row that names a thing and its price breaks before the price, never inside the name.
        {u"Weapon - $500"_qs, u"Weapon -\u2060"_qs + keep + u"$500"_qs},
        {u"Cyber Attack on Industry - $50 million"_qs, u"Cyber"_qs + keep + u"Attack"_qs + keep + u"on"_qs + keep +
                                                           u"Industry -\u2060"_qs + keep + u"$50"_qs + keep +
                                                           u"million"_qs},
        // So does one after a language's dash.
        {u"Senjata Pengendali Cuaca \u2013 $500 juta"_qs,
         u"Senjata"_qs + keep + u"Pengendali"_qs + keep + u"Cuaca \u2013"_qs + keep + u"$500"_qs + keep + u"juta"_qs},
        {u"Cost: $10 million, each of them"_qs,
         u"Cost:"_qs + keep + u"$10"_qs + keep + u"million, each of"_qs + keep + u"them"_qs},
        // A time's hours and minutes are one piece, in the code's join as in a language's own counted form.
        // So is the label of two words after the joiner between facts, which would otherwise end a line alone; a
        // label that starts a line may stand over its time.
        {u"Time Left: Hours: 69 + Minutes: 59"_qs,
         u"Time Left: Hours:"_qs + keep + u"69"_qs + keep + u"+"_qs + keep + u"Minutes:"_qs + keep + u"59"_qs},
        {u"You voted.\nAbstain: 0 --- Time Left: Hours: 69 + Minutes: 59"_qs,
         u"You voted.\nAbstain:"_qs + keep + u"0"_qs + keep + u"--- Time"_qs + keep + u"Left:"_qs + keep +
             u"Hours:"_qs + keep + u"69"_qs + keep + u"+"_qs + keep + u"Minutes:"_qs + keep + u"59"_qs},
        // A date stays with the time of that day, which holds its own "PM".
        {u"No Jets were destroyed. Date: 12/28/2026 6:22:39 PM"_qs,
         u"No Jets were destroyed. Date:"_qs + keep + u"12/28/2026"_qs + keep + u"6:22:39"_qs + keep + u"PM"_qs},
        {u"\u0648\u0642\u062A 3 \u06AF\u06BE\u0646\u0679\u06D2 59 \u0645\u0646\u0679"_qs,
         u"\u0648\u0642\u062A 3"_qs + keep + u"\u06AF\u06BE\u0646\u0679\u06D2"_qs + keep + u"59"_qs + keep +
             u"\u0645\u0646\u0679"_qs},
        // German's abbreviated units end in a full stop.
        {u"Zeit bis zur Ankunft: 23 Std. 59 Min."_qs,
         u"Zeit bis zur Ankunft:"_qs + keep + u"23"_qs + keep + u"Std."_qs + keep + u"59"_qs + keep + u"Min."_qs},
        // Arabic writes the minutes with their "and" joined to the figure: "61 ساعةً و59 دقيقةً".
        {u"\u062E\u0644\u0627\u0644 61 \u0633\u0627\u0639\u0629\u064B \u064859 \u062F\u0642\u064A\u0642\u0629\u064B"_qs,
         u"\u062E\u0644\u0627\u0644 61"_qs + keep + u"\u0633\u0627\u0639\u0629\u064B"_qs + keep + u"\u064859"_qs +
             keep + u"\u062F\u0642\u064A\u0642\u0629\u064B"_qs},
        // A name before a sum that it adds stays with it: a right-to-left line draws "Facebook + 100" as one run, which
        // would read backwards where it wrapped inside.
        {u"Like us on Facebook + 100 Tokens"_qs,
         u"Like us on Facebook"_qs + keep + u"+"_qs + keep + u"100"_qs + keep + u"Tokens"_qs},
        {u"Land: 2,431 \u0643\u0645"_qs, u"Land:"_qs + keep + u"2,431"_qs + keep + u"\u0643\u0645"_qs},
        // A unit whose vowels are marks, as in Hindi and Thai, or an abbreviation with gershayim, as in Hebrew.
        {u"2,500 \u05E7\u05F4\u05DE"_qs, u"2,500"_qs + keep + u"\u05E7\u05F4\u05DE"_qs},
        {u"$22 \u092E\u093F\u0932\u093F\u092F\u0928"_qs, u"$22"_qs + keep + u"\u092E\u093F\u0932\u093F\u092F\u0928"_qs},
        // A bracket that wraps in a right-to-left line would open on one line and close on the next.
        {u"\u05D0\u05EA Darivmark (42)"_qs, u"\u05D0\u05EA Darivmark"_qs + keep + u"(42)"_qs},
        // A short value after a label is one piece, on the label's line or below it; a long one wraps as usual.
        {u"Leader Title: Supreme Leader\r\nName: Ada"_qs,
         u"Leader Title: Supreme"_qs + keep + u"Leader\r\nName: Ada"_qs},
        {u"Note: one two three four"_qs, u"Note: one two three"_qs + keep + u"four"_qs},
        // A long figure may stand on a line of its own, or the piece could be wider than its box.
        {u"Civilians: 1,510,000 people"_qs, u"Civilians: 1,510,000 people"_qs},
        // The dash between two facts ends its line, in English as after a language's en dash, so that no line starts
        // with it.
        {u"Accept to share the Friends Daily Bonus - Turns, Land, Civilians"_qs,
         u"Accept to share the Friends Daily Bonus"_qs + keep + u"- Turns, Land, Civilians"_qs},
        {u"Bonus harian teman \u2013 Giliran, Tanah"_qs, u"Bonus harian teman"_qs + keep + u"\u2013 Giliran, Tanah"_qs},
        // A label of one word holds the name that it gives with its player number, as the name holds its number.
        {u"The spies could not get in. Target: Calavria (16) Its forces remain a secret."_qs,
         u"The spies could not get in. Target:"_qs + keep + u"Calavria"_qs + keep + u"(16) Its forces remain a"_qs +
             keep + u"secret."_qs},
        // A slash between letters makes one name, which breaks before or after it; one between figures or spaces
        // is left alone.
        {u"System: Debian GNU/Linux (bookworm)"_qs, u"System: Debian GNU/\u2060Linux (bookworm)"_qs},
        {u"Level 2/(999) / Land"_qs, u"Level 2/(999) / Land"_qs},
        // So does a hyphen between letters, where a word is short enough to stand whole on a line; a longer
        // compound breaks after its hyphen.
        {u"+7 Counter-Espionage"_qs, u"+7"_qs + keep + u"Counter-\u2060Espionage"_qs},
        // A share stays with what it is a share of, as a figure with its unit does.
        {u"+5% Ships power, +3% Tanks power"_qs,
         u"+5%"_qs + keep + u"Ships power, +3%"_qs + keep + u"Tanks"_qs + keep + u"power"_qs},
        // So does the sign that a language sets after a space.
        {u"Ihre Chance betr\u00E4gt 35 %, wenn Sie st\u00E4rker sind, 60 % bei doppelter St\u00E4rke"_qs,
         u"Ihre Chance betr\u00E4gt 35"_qs + keep + u"%, wenn Sie st\u00E4rker sind, 60"_qs + keep +
             u"% bei doppelter St\u00E4rke"_qs},
        // A label of two words before its figure is one piece, wherever in a sentence it stands.
        {u"To Empress Yevna of Drosvia Player Number: 7"_qs,
         u"To Empress Yevna of Drosvia Player"_qs + keep + u"Number:"_qs + keep + u"7"_qs},
        // So it is where the figure ends a sentence, whose full stop is no part of it.
        {u"Freiwillige sind in Scharen zu Ihrer Armee gestr\u00F6mt. Neue Soldaten: 60,000."_qs,
         u"Freiwillige sind in Scharen zu Ihrer Armee gestr\u00F6mt. Neue"_qs + keep + u"Soldaten:"_qs + keep +
             u"60,000."_qs},
        {u"Wirtschaftsspionageabwehr-Sonderkommando"_qs, u"Wirtschaftsspionageabwehr-Sonderkommando"_qs},
        // A paragraph's last two words take its last line together, so that no word stands alone there: at the end
        // of the text, of each line, and after a figure held to them, in any script that parts its words with blanks.
        {u"This holds for as long as the resolution is in force."_qs,
         u"This holds for as long as the resolution is in"_qs + keep + u"force."_qs},
        {u"Reach every member of your alliance at once.\nYour rule earns a short line in the history books."_qs,
         u"Reach every member of your alliance at"_qs + keep +
             u"once.\nYour rule earns a short line in the history"_qs + keep + u"books."_qs},
        {u"Bonuses: +10% Naval Attack, +5% Ships power, +3% Tanks power"_qs,
         u"Bonuses:"_qs + keep + u"+10%"_qs + keep + u"Naval Attack, +5%"_qs + keep + u"Ships power, +3%"_qs + keep +
             u"Tanks"_qs + keep + u"power"_qs},
        {u"\u064A\u0645\u0646\u062D \u0647\u0630\u0627 \u0627\u0644\u0642\u0631\u0627\u0631 \u0627\u0644\u0628\u0648\u0646\u0635 \u0644\u0642\u0648\u0629 \u0627\u0644\u0645\u0631\u0648\u062D\u064A\u0627\u062A"_qs,
         u"\u064A\u0645\u0646\u062D \u0647\u0630\u0627 \u0627\u0644\u0642\u0631\u0627\u0631 \u0627\u0644\u0628\u0648\u0646\u0635 \u0644\u0642\u0648\u0629"_qs +
             keep + u"\u0627\u0644\u0645\u0631\u0648\u062D\u064A\u0627\u062A"_qs},
        // A share held to the pair counts as no word: Arabic's "+3% لقوة المروحيات" is as short as "+3% Tanks power".
        {u"+5% \u0644\u0642\u0648\u0629 \u0627\u0644\u0633\u0641\u0646\u060C +3% \u0644\u0642\u0648\u0629 \u0627\u0644\u0645\u0631\u0648\u062D\u064A\u0627\u062A"_qs,
         u"+5%"_qs + keep + u"\u0644\u0642\u0648\u0629 \u0627\u0644\u0633\u0641\u0646\u060C +3%"_qs + keep +
             u"\u0644\u0642\u0648\u0629"_qs + keep + u"\u0627\u0644\u0645\u0631\u0648\u062D\u064A\u0627\u062A"_qs},
        {u"\u0421\u0430\u043C\u043E\u043B\u0451\u0442\u044B \u043E\u0431\u0435\u0438\u0445 \u0441\u0442\u043E\u0440\u043E\u043D \u0432\u044B\u043B\u0435\u0442\u0430\u044E\u0442 \u0441\u0440\u0430\u0437\u0443 \u0432\u0441\u0435."_qs,
         u"\u0421\u0430\u043C\u043E\u043B\u0451\u0442\u044B \u043E\u0431\u0435\u0438\u0445 \u0441\u0442\u043E\u0440\u043E\u043D \u0432\u044B\u043B\u0435\u0442\u0430\u044E\u0442 \u0441\u0440\u0430\u0437\u0443"_qs +
             keep + u"\u0432\u0441\u0435."_qs},
        // Hindi and Bangla end a sentence with their danda.
        {u"\u0906\u092A\u0915\u093E \u0926\u0947\u0936 \u0938\u094D\u0925\u093E\u092A\u093F\u0924 \u0939\u094B \u0917\u092F\u093E \u0939\u0948\u0964 \u0936\u093E\u0938\u0928 \u0936\u0941\u0930\u0942 \u0915\u0930\u0928\u0947 \u0915\u0947 \u0932\u093F\u090F \u092E\u0947\u0928\u094D\u092F\u0942 \u0916\u094B\u0932\u0947\u0902\u0964"_qs,
         u"\u0906\u092A\u0915\u093E \u0926\u0947\u0936 \u0938\u094D\u0925\u093E\u092A\u093F\u0924 \u0939\u094B \u0917\u092F\u093E \u0939\u0948\u0964 \u0936\u093E\u0938\u0928 \u0936\u0941\u0930\u0942 \u0915\u0930\u0928\u0947 \u0915\u0947 \u0932\u093F\u090F \u092E\u0947\u0928\u094D\u092F\u0942"_qs +
             keep + u"\u0916\u094B\u0932\u0947\u0902\u0964"_qs},
        // So does a short text, which a narrow column wraps too, and a label alone on its line before its colon.
        {u"Leave the alliance at once."_qs, u"Leave the alliance at"_qs + keep + u"once."_qs},
        {u"Flag: Algeria\nWho may contact you:\nAll Members"_qs,
         u"Flag: Algeria\nWho may contact"_qs + keep + u"you:\nAll Members"_qs},
        {u"10,000 \u0643\u0645 \u0645\u0646 \u0627\u0644\u0623\u0631\u0627\u0636\u064A"_qs,
         u"10,000"_qs + keep + u"\u0643\u0645 \u0645\u0646"_qs + keep +
             u"\u0627\u0644\u0623\u0631\u0627\u0636\u064A"_qs},
        // Not where the pair would be the whole line, which could then not wrap at all, alone or with what it is held
        // to, nor where it would be wider than a third of a line, nor inside a name, nor where a figure ends the
        // paragraph and keeps its own rules.
        {u"Land used\nLand used:\n+3% Tanks power"_qs, u"Land used\nLand used:\n+3%"_qs + keep + u"Tanks power"_qs},
        // Nor in Chinese or Thai, whose blanks stand beside a name or a figure rather than between words.
        {u"Darivmark \u5411 Tehuala \u53D1\u5C04\u4E86\u5F39\u9053\u5BFC\u5F39"_qs,
         u"Darivmark \u5411 Tehuala \u53D1\u5C04\u4E86\u5F39\u9053\u5BFC\u5F39"_qs},
        {u"\u0E2A\u0E48\u0E07\u0E04\u0E27\u0E32\u0E21 \u0E0A\u0E48\u0E27\u0E22\u0E40\u0E2B\u0E25\u0E37\u0E2D \u0E41\u0E25\u0E49\u0E27"_qs,
         u"\u0E2A\u0E48\u0E07\u0E04\u0E27\u0E32\u0E21 \u0E0A\u0E48\u0E27\u0E22\u0E40\u0E2B\u0E25\u0E37\u0E2D \u0E41\u0E25\u0E49\u0E27"_qs},
        {u"Searching the land finds more deposits under extraordinary circumstances."_qs,
         u"Searching the land finds more deposits under extraordinary circumstances."_qs},
        {u"The request was filed on behalf of Emir Odalys"_qs, u"The request was filed on behalf of Emir Odalys"_qs},
        {u"Every factory needs a deposit of its own, in all 12 provinces"_qs,
         u"Every factory needs a deposit of its own, in all 12"_qs + keep + u"provinces"_qs},
    };
    for (const auto& [logical, kept] : cases) EXPECT_EQ(keepFiguresWithLabels(logical), kept) << logical.toStdString();
}

// What a start that was refused may not change: every file but the lock, which the game may have had to make.
std::map<std::string, std::string> contentsOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename() == "taldris.lock" || !entry.is_regular_file()) continue;
        std::ostringstream content;
        content << std::ifstream(entry.path()).rdbuf();
        contents[entry.path().string()] = content.str();
    }
    return contents;
}

struct ClientStart : testing::Test {
    static void SetUpTestSuite() { ClientTest::SetUpTestSuite(); }
    static void TearDownTestSuite() { ClientTest::TearDownTestSuite(); }
    TemporaryFolder folder;
};

// The game is often started from a menu, where nobody reads the terminal: a start that cannot go on says why in its
// window, in the saved language, and ends when that is closed.
TEST_F(ClientStart, WhatStopsTheStartIsShownInTheWindowAndNothingIsWritten) {
    using Kind = StartRefusal::Kind;
    struct Case {
        const char* name;
        std::function<std::filesystem::path(const std::filesystem::path&)> prepare;  // returns the data folder
        Kind kind;
        const char* shown;
    };
    std::optional<FolderLock> otherGame;
    const Case cases[] = {
        {"another game", [&](const auto& data) { return otherGame.emplace(data), data; }, Kind::FolderTaken,
         "Another game is using this data folder"},
        {"the lock is a folder",
         [](const auto& data) { return std::filesystem::create_directories(data / "taldris.lock"), data; },
         Kind::FolderUnusable, "The game cannot use its data folder"},
        {"the folder is a file", [](const auto& data) { return std::ofstream(data) << "mine", data; },
         Kind::FolderUnusable, "The game cannot use its data folder"},
        {"the world cannot open",
         [](const auto& data) {
             std::filesystem::create_directories(data);
             return std::ofstream(data / "practice-world.sqlite") << "not a world", data;
         },
         Kind::WorldUnopened, "The practice world could not open its files"},
        {"the saved language",
         [&](const auto& data) {
             std::filesystem::create_directories(data);
             std::ofstream(data / "TaldrisDB.json") << R"({"playerSettings":{"langID":11}})";
             return otherGame.emplace(data), data;
         },
         Kind::FolderTaken, "Ein anderes Spiel verwendet diesen Datenordner"},
    };
    for (const auto& [name, prepare, kind, shown] : cases) {
        SCOPED_TRACE(name);
        const auto data = prepare(folder.path() / name);
        const auto before = contentsOf(folder.path());
        {
            Client client({.settings = loadSettings({}), .dataFolder = data});
            QmlWarnings warnings;
            Driver driver{client.desktop(), client.clock(), warnings};
            driver.settle();
            ASSERT_TRUE(client.refusal());
            EXPECT_EQ(client.refusal()->kind, kind);
            EXPECT_TRUE(driver.execute(QString("expect StartRefusal/popupText ") + shown)["ok"].toBool());
            EXPECT_TRUE(driver.execute("press closeButton")["ok"].toBool());
        }
        EXPECT_EQ(contentsOf(folder.path()), before);
        otherGame.reset();
    }
}

// Other threads read the environment at any moment (fontconfig, SQLite and the clock do), without the lock that Qt
// takes around its own reads, so the game writes it only before its first thread starts.
TEST_F(ClientStart, WritesTheEnvironmentOnlyBeforeItsFirstThreadStarts) {
    takeEnvironmentChanges();
    const std::size_t threadsBefore = threadCount();
    {
        const Client client({.settings = loadSettings({}), .dataFolder = folder.path()});
        EXPECT_GT(threadCount(), threadsBefore) << "the world's and the text reader's";
    }
    EXPECT_TRUE(qEnvironmentVariableIsSet("QML_DISK_CACHE_PATH"));
    for (const EnvironmentChange& change : takeEnvironmentChanges()) {
        EXPECT_LE(change.threads, threadsBefore) << change.name;
    }
}

}  // namespace
}  // namespace taldris::test
