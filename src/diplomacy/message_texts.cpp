/*
 * Finds the text and picture for a message number and words a whole row of the messages list.
 * Numbers are resolved through a table of runs, each pairing a first number and a step with an
 * array of keys, and then through the friends' gifts. A row is built in stages: the message's
 * text, the country it names, the sender, the closing full stop and the date. Malformed messages
 * drop out early as an empty text.
 */
#include <span>

#include "diplomacy/catalogue.h"
#include "diplomacy/diplomacy_requests.h"
#include "diplomacy/diplomacy_texts.h"
#include "diplomacy/friend_gifts.h"
#include "presentation/full_stops.h"
#include "presentation/map.h"
#include "presentation/wording.h"

namespace taldris::Diplomacy {
namespace {

// Position decides the number: the first key is message 1. A new key belongs at the end, since one
// put in the middle would shift the text of those after it.
constexpr std::array plainMessages{
    Key::DIPLOMACYMESSAGE1,  Key::DIPLOMACYMESSAGE2,  Key::DIPLOMACYMESSAGE3,  Key::DIPLOMACYMESSAGE4,
    Key::DIPLOMACYMESSAGE5,  Key::DIPLOMACYMESSAGE6,  Key::DIPLOMACYMESSAGE7,  Key::DIPLOMACYMESSAGE8,
    Key::DIPLOMACYMESSAGE9,  Key::DIPLOMACYMESSAGE10, Key::DIPLOMACYMESSAGE11, Key::DIPLOMACYMESSAGE12,
    Key::DIPLOMACYMESSAGE13, Key::DIPLOMACYMESSAGE14, Key::DIPLOMACYMESSAGE15, Key::DIPLOMACYMESSAGE16,
    Key::DIPLOMACYMESSAGE17, Key::DIPLOMACYMESSAGE18, Key::DIPLOMACYMESSAGE19, Key::DIPLOMACYMESSAGE20,
    Key::DIPLOMACYMESSAGE21, Key::DIPLOMACYMESSAGE22, Key::DIPLOMACYMESSAGE23, Key::DIPLOMACYMESSAGE24,
    Key::DIPLOMACYMESSAGE25, Key::DIPLOMACYMESSAGE26, Key::DIPLOMACYMESSAGE27, Key::DIPLOMACYMESSAGE28,
    Key::DIPLOMACYMESSAGE29, Key::DIPLOMACYMESSAGE30, Key::DIPLOMACYMESSAGE31, Key::DIPLOMACYMESSAGE32,
    Key::DIPLOMACYMESSAGE33, Key::DIPLOMACYMESSAGE34, Key::DIPLOMACYMESSAGE35, Key::DIPLOMACYMESSAGE36,
    Key::DIPLOMACYMESSAGE37, Key::DIPLOMACYMESSAGE38, Key::DIPLOMACYMESSAGE39, Key::DIPLOMACYMESSAGE40,
    Key::DIPLOMACYMESSAGE41, Key::DIPLOMACYMESSAGE42, Key::DIPLOMACYMESSAGE43, Key::DIPLOMACYMESSAGE44,
    Key::DIPLOMACYMESSAGE45, Key::DIPLOMACYMESSAGE46, Key::DIPLOMACYMESSAGE47, Key::DIPLOMACYMESSAGE48,
    Key::DIPLOMACYMESSAGE49, Key::DIPLOMACYMESSAGE50, Key::DIPLOMACYMESSAGE51, Key::DIPLOMACYMESSAGE52,
    Key::DIPLOMACYMESSAGE53, Key::DIPLOMACYMESSAGE54, Key::DIPLOMACYMESSAGE55, Key::DIPLOMACYMESSAGE56,
    Key::DIPLOMACYMESSAGE57, Key::DIPLOMACYMESSAGE58, Key::DIPLOMACYMESSAGE59, Key::DIPLOMACYMESSAGE60,
    Key::DIPLOMACYMESSAGE61};
// Numbered in multiples of `Catalogue::attackOnPlayer`, so the third key belongs to three times
// that number.
constexpr std::array aboutPlayers{Key::DIPLOMACYMESSAGE1000, Key::DIPLOMACYMESSAGE2000, Key::DIPLOMACYMESSAGE3000,
                                  Key::DIPLOMACYMESSAGE4000, Key::DIPLOMACYMESSAGE5000, Key::DIPLOMACYMESSAGE6000,
                                  Key::DIPLOMACYMESSAGE7000};
constexpr std::array notices{Key::multiplayer201, Key::multiplayer202, Key::multiplayer203, Key::multiplayer204,
                             Key::multiplayer205, Key::multiplayer206, Key::multiplayer207, Key::multiplayer208,
                             Key::multiplayer209, Key::multiplayer210, Key::multiplayer211, Key::multiplayer212,
                             Key::multiplayer213, Key::multiplayer214, Key::multiplayer215, Key::multiplayer216,
                             Key::multiplayer217, Key::multiplayer218};
constexpr std::array allianceMessages{Key::alliance_message1,  Key::alliance_message2,  Key::alliance_message3,
                                      Key::alliance_message4,  Key::alliance_message5,  Key::alliance_message6,
                                      Key::alliance_message7,  Key::alliance_message8,  Key::alliance_message9,
                                      Key::alliance_message10, Key::alliance_message11, Key::alliance_message12};
constexpr std::array aboutAlliances{Key::alliance_message1000, Key::alliance_message2000, Key::alliance_message3000,
                                    Key::alliance_message4000};

// Messages whose numbers follow each other at even steps.
struct Run {
    int first;
    // The span only refers to the keys, so the array behind it must outlive the run, as the
    // constants above do.
    std::span<const Key> keys;
    // Used as a divisor, so it must not be zero.
    int step = 1;
};

// The first run that holds a number wins, so runs should not overlap. The last one uses the same
// value as start and step, which leaves the numbers between its multiples free for other uses.
constexpr auto runs = std::to_array<Run>({
    {1, plainMessages},
    {codeOf(Catalogue::Notice::Accepted), notices},
    {Catalogue::firstAllianceMessage, allianceMessages},
    {Catalogue::attackOnAlliance, aboutAlliances},
    {Catalogue::attackOnPlayer, aboutPlayers, Catalogue::attackOnPlayer},
});

// The amount goes in twice, as the figure " +5" and as the number that picks the plural form.
// Gifts that are not daily, such as the seven turns, name another occasion than the friends' daily
// bonus.
std::string rewardText(const FriendGifts::Gift& reward) {
    const std::string occasion = reward.isDaily
                                     ? phrase(Key::phrase_friends_daily_bonus, Key::MULTIPL187, Key::daily_bonus)
                                     : text(Key::multiplayer416);
    return lines(Key::DIPLOMACYMESSAGE16,
                 words(counted(reward.unit, " +" + std::to_string(reward.amount), reward.amount, 0), "-", occasion));
}

// By `Catalogue::Topic`.
constexpr std::array topicSprites{"message_greeting", "message_thanks",   "message_consent", "message_refusal",
                                  "message_request",  "message_warning",  "message_threat",  "message_peace",
                                  "message_notice",   "message_alliance", "message_gift",    "message_plot"};

// The message itself and the country that it names, if any.
std::optional<std::string> withSubject(std::string said, const TblMessages& message) {
    // Must come first: for this message the name field is shown after a label of its own, not as a
    // country with a number, and the target's number is not looked at.
    if (message.mNewsData == Catalogue::invitationWithPassword) {
        return said + lineBreak + labelled(Key::multiplayer260, message.mTargetCountryName);
    }
    // A target of 0 means that the message names no country and is complete as it stands. A
    // negative one is malformed and gives no text at all, so the two must not be treated alike.
    if (message.mNewsData < 1 || message.mTargetID < 0) return std::nullopt;
    if (message.mTargetID == 0) return said;
    return words(said, withDashedNumber(Key::phrase_numbered_country, message.mTargetCountryName, message.mTargetID));
}

}  // namespace

// A number that is neither of the two mailboxes tested gets the third text, so the list's heading
// is not left blank.
std::string mailboxText(int messagesType) {
    if (Mailbox{messagesType} == Mailbox::Read) return text(Key::GAMEUPDATE1388);
    return text(Mailbox{messagesType} == Mailbox::Sent ? Key::GAMEUPDATE1389 : Key::GAMEUPDATE1387);
}

std::string messageText(int messageID) {
    for (const Run& run : runs) {
        // The first test also keeps the index from going negative. Number 0 against the run that
        // starts at 1 would give index -1, which the comparison with the size below would let
        // through.
        if (messageID < run.first || (messageID - run.first) % run.step != 0) continue;
        const int index = (messageID - run.first) / run.step;
        // Message 3 gives index 2 in the first run, hence the third key. A number past a run's end
        // does not stop the search, for a later run may hold it.
        if (index < std::ssize(run.keys)) return text(run.keys[index]);
    }
    if (const auto* gift = FriendGifts::find(messageID)) return rewardText(*gift);
    // The same text as the form's label for choosing a message, which suits number 0, where none
    // is chosen yet.
    return text(Key::DIPLOMACYMESSAGE0);
}

std::string messageImage(int messageID) {
    // The index is not checked, so the sprites must follow the order of `Topic` and cover each
    // value that `topicOf` can return.
    return topicSprites[codeOf(Catalogue::topicOf(messageID))];
}

std::string messageRowText(const TblMessages& message) {
    const auto said = withSubject(messageText(message.mNewsData), message);
    // `said` is tested before it is read further down. A sender below 1 is no player, so such a
    // row stays empty too.
    if (!said || message.senderID < 1) return {};
    // Unlike everywhere else, the name comes before the title.
    const std::string leader = Map::honorableLeaderText(message.senderLeaderTitle, message.senderLeaderName,
                                                        message.senderCountryName, Map::NameOrder::NameFirst);
    const std::string sender = withDashedNumber(Key::phrase_message_sender, leader, message.senderID);
    // The full stop is added only now, after any country has been joined to the message; added
    // sooner, it would stand in the middle of the sentence.
    const std::string body =
        endedByStop(phraseJoinedBy(Key::phrase_writes_message, "... ", Key::multiplayer183, *said));
    return datedRowText(lines(sender + " ", body), message.mNewsTime);
}

}  // namespace taldris::Diplomacy
