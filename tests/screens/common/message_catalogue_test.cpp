/*
 * Checks the text that messageText composes for a message number from the game's figures, the
 * clock and the current language. Each test sets the fields that a message quotes, asks for the
 * text and compares the part that carries the figure. Some tests first plant marked forms or
 * patterns in a language's file, which has to happen before the switch to that language. The
 * current language is shared between tests, so each one that changes it puts English back at its
 * end.
 */
#include "screens/common/message_catalogue.h"

#include <gmock/gmock.h>

#include "presentation/language_id.h"
#include "presentation/text.h"
#include "support/language_scene.h"
#include "support/language_texts.h"

namespace taldris {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

struct MessageCatalogueTest : testing::Test, test::LanguageScene {
    // value() throws for a number that has no text, so the test for such numbers asks messageText
    // directly.
    std::string said(Message message) const { return messageText(message, game, device.clock).value(); }
};

TEST_F(MessageCatalogueTest, OnlyTheUnassignedNumbersHaveNoText) {
    std::vector<int> silent;
    // The range reaches one step outside the catalogue at its upper end and below zero at its
    // lower. Giving a text to one of the silent numbers, or taking one away elsewhere, changes the
    // list, which must then be updated.
    for (int number = -1; number <= 241; ++number) {
        if (!messageText(Message{number}, game, device.clock)) silent.push_back(number);
    }
    EXPECT_THAT(silent, ElementsAre(-1, 0, 72, 73, 79, 88, 134, 241));
}

// A figure before a noun takes the noun's plural form where the language gives them: Russian counts 10000 Troops as
// "10000 солдат", 500 APCs as "500 БТР" and 1 missile as "1 ракета".
TEST_F(MessageCatalogueTest, AFigureBeforeANounTakesTheLanguagesPluralForm) {
    // Russian puts 50 in its "many" class, which is not given here, so the text falls back to
    // "other". The exclamation mark shows that this form was used and not a text of the real file.
    givePlurals(device.assets, "ru", "GAMEDETX54", "Солдаты",
                R"(<item quantity="one">%s солдат</item><item quantity="other">%s солдат!</item>)");
    givePlurals(device.assets, "ru", "GAMEDETX62", "Баллистические ракеты",
                R"(<item quantity="one">%s ракета</item><item quantity="many">%s ракет</item>)"
                R"(<item quantity="other">%s ракеты</item>)");
    // 1234 ends in 4 but not in 14, so Russian takes "few": "1,234 единицы". The class comes from
    // the number, not from its grouped figure.
    givePlurals(device.assets, "ru", "units", "единиц",
                R"(<item quantity="few">%s единицы</item><item quantity="other">%s единиц</item>)");
    Language::GlobalLanguageVariable = LanguageId::Russian;
    game.canFireMissilesAllowed = 1;
    game.unitsMaxCanBuy = 1234;
    const std::pair<Message, std::string> cases[] = {
        {Message::NeedsTroopsForRaid, "\r\n50 солдат!"},
        {Message::MissileLimitExceeded, " 1 ракета "},
        {Message::CannotAffordAmount, " 1,234 единицы"},
    };
    for (const auto& [message, expected] : cases) EXPECT_THAT(said(message), HasSubstr(expected)) << expected;
    Language::GlobalLanguageVariable = LanguageId::English;
}

TEST_F(MessageCatalogueTest, QuotesTheFiguresOfTheGameAndOfTheRules) {
    game.turnsNeed = 12;
    game.errorMessage = "Error: Timed out";
    game.unitsMaxCanBuy = 1234;
    game.TechUrbanizationX = 300;
    game.canFireMissilesAllowed = 1250;
    // Parts are compared and not whole texts, so the wording around a figure may change. The
    // spaces and stops next to a figure belong to the check: " 1,234 " would not match inside a
    // longer number.
    const std::pair<Message, std::string> cases[] = {
        {Message::NotEnoughTurns, text(Key::multiplayer84) + "\r\nTurns 12"},
        {Message::ConnectionFailed, "\r\nError: Timed out"},
        {Message::CannotAffordAmount, " 1,234 "},
        {Message::FactoryLimitReached, "Factories: 1,500. "},
        {Message::MissileLimitExceeded, " 1,250 Ballistic Missiles - "},
        {Message::NeedsTroopsAgainstRebels, "\r\n20000 Troops"},
        {Message::NeedsTroopsAndApcs, "\r\n10000 Troops\r\n500 APCs"},
        {Message::NotEnoughLand, " 1,000  Land"},
    };
    for (const auto& [message, part] : cases) EXPECT_THAT(said(message), HasSubstr(part));
}

// The network's English stays in the log; a failure that the game knows reads in the game's language.
TEST_F(MessageCatalogueTest, AConnectionFailureThatTheGameKnowsIsWordedByItsText) {
    // The raw error is set throughout, so the loop proves that a known cause takes precedence over
    // it. Under FailureCause::Other the raw error is quoted after all.
    game.errorMessage = "Error: Operation canceled";
    const std::pair<FailureCause, std::string> cases[] = {
        {FailureCause::NotPermitted, text(Key::connection_not_permitted)},
        {FailureCause::TooSlow, text(Key::connection_too_slow)},
        {FailureCause::TooLong, text(Key::connection_too_long)},
        {FailureCause::UnreadableReply, text(Key::reply_unreadable)},
    };
    for (const auto& [cause, worded] : cases) {
        game.connectionFailureCause = cause;
        EXPECT_EQ(said(Message::ConnectionFailed), text(Key::game_news4) + "\r\n" + worded);
    }
    game.connectionFailureCause = FailureCause::Other;
    EXPECT_THAT(said(Message::ConnectionFailed), EndsWith("\r\nError: Operation canceled"));
}

TEST_F(MessageCatalogueTest, AFullStorageNamesTheRoomLeftOnlyWhenThereIsAny) {
    // Five levels give room for 50,000, which is 10,000 each. The sentence about the room left
    // appears once totalResourcesCanStoreNow is above zero, and 1 is the smallest such figure.
    game.TechUrbanizationX = 5;
    EXPECT_THAT(said(Message::StorageFull), AllOf(HasSubstr(": 50,000. "), Not(HasSubstr(text(Key::resource13)))));
    game.totalResourcesCanStoreNow = 1;
    EXPECT_THAT(said(Message::StorageFull), HasSubstr(text(Key::resource13) + " 1. "));
}

TEST_F(MessageCatalogueTest, APausedOptionCountsAsNone) {
    // Option value 1 raises the limit to three worlds, while 0 and the paused value 2 both leave
    // it at one. A check for "not zero" would wrongly count 2 as active.
    for (const auto& [option, worlds] : {std::pair{0, " 1 "}, {1, " 3 "}, {2, " 1 "}}) {
        game.extraOption29 = option;
        EXPECT_THAT(said(Message::WorldLimitReached), HasSubstr(worlds));
        EXPECT_EQ(said(Message::CreatedWorldLimitReached),
                  text(option == 1 ? Key::GAMEUPDATE1328 : Key::GAMEUPDATE1324));
    }
}

// German gives the time left after its label's colon, where English joins "Time Left Hours: 1 + Minutes: 59".
TEST_F(MessageCatalogueTest, ACooldownsTimeLeftFollowsTheLanguagesPattern) {
    giveText(device.assets, "de", "phrase_time_left", "%1$s – %2$s");
    // The time itself in the game's own join, whatever German gives for it.
    giveText(device.assets, "de", "phrase_hours_and_minutes", "");
    Language::GlobalLanguageVariable = LanguageId::German;
    // A cooldown of 7200 seconds that began 60 seconds ago has 7140 left, which is 1 hour and 59
    // minutes.
    game.coolDownTimeBase = 7200;
    game.coolDownTimeLeft = device.clock.now - 60;
    EXPECT_THAT(said(Message::CooldownRunning), EndsWith(text(Key::multiplayer370) + " – Stunden: 1 + Minuten: 59"));
    Language::GlobalLanguageVariable = LanguageId::English;
}

// Greek parts the missile limit from the technology that raises it with its em dash, where English has " - ".
TEST_F(MessageCatalogueTest, TheMissileLimitsTwoPartsTakeTheLanguagesDash) {
    Language::GlobalLanguageVariable = LanguageId::Greek;
    // Greek's own file is used here, with no text planted. The limit of 50 needs no thousands
    // separator, so the expected text holds the figure as it is.
    game.canFireMissilesAllowed = 50;
    EXPECT_THAT(said(Message::MissileLimitExceeded),
                AllOf(HasSubstr("50 Βαλλιστικοί πύραυλοι \u2014 η τεχνολογία"), Not(HasSubstr(" - ")), EndsWith(".")));
    Language::GlobalLanguageVariable = LanguageId::English;
}

TEST_F(MessageCatalogueTest, EachCooldownCountsDownFromItsOwnStart) {
    // Pairs each message with the field that holds its start, as a pointer to member, so a message
    // that counted from another cooldown's start would still show 0 minutes here.
    const struct {
        Message message;
        Field<std::int64_t> start;
        const char* afterAMinute;
    } cases[] = {
        {Message::SatelliteCooldown, &GameState::coolDownTime1, " Minutes: 59"},
        {Message::UavCooldown, &GameState::coolDownTime2, " Minutes: 29"},
        {Message::SpyCooldown, &GameState::coolDownTime3, " Minutes: 4"},
        {Message::TitleCooldown, &GameState::coolDownTime21, " Hours: 719 + Minutes: 59"},
        {Message::FlagCooldown, &GameState::coolDownTime22, " Hours: 719 + Minutes: 59"},
        {Message::CooldownRunning, &GameState::coolDownTimeLeft, " Hours: 1 + Minutes: 59"},
    };
    // The base is the length used by CooldownRunning; the other cooldowns have lengths of their
    // own. One minute after the start, 30 minutes show 29, and 30 days show 719 hours and 59
    // minutes.
    game.coolDownTimeBase = 7200;
    for (const auto& [message, start, afterAMinute] : cases) {
        // Before its start is set, a cooldown has long run out and reads 0 minutes, not a negative
        // time.
        EXPECT_THAT(said(message), EndsWith(text(Key::multiplayer370) + " Minutes: 0"));
        game.*start = device.clock.now - 60;
        EXPECT_THAT(said(message), EndsWith(afterAMinute));
    }
}

}  // namespace
}  // namespace taldris
