/*
 * Turns the daily gift figures of two friends into a picture name and a text. Both functions first
 * reduce the two figures to one Exchange value, so that picture and sentence agree on the same
 * state.
 */
#include "social/gift_texts.h"

#include "diplomacy/friend_gifts.h"
#include "presentation/full_stops.h"
#include "presentation/wording.h"

namespace taldris::Player {
namespace {

// The order matters: checkFriendsImage uses the value as an index into its sprites.
enum class Exchange { Both, Sent, Got, None };

Exchange exchangeOf(int sent, int got) {
    // A negative figure on either side counts as no exchange at all. Otherwise (1, 0) gives Sent,
    // (0, 1) gives Got and (0, 0) gives None.
    if (sent < 0 || got < 0) return Exchange::None;
    if (sent > 0) return got > 0 ? Exchange::Both : Exchange::Sent;
    return got > 0 ? Exchange::Got : Exchange::None;
}

std::string sentenceOf(Exchange exchange) {
    constexpr Key youSent = Key::multiplayer226;
    constexpr Key gift = Key::multiplayer416;
    constexpr Key received = Key::gifts_received;
    switch (exchange) {
        case Exchange::Both:
            return phrase(Key::phrase_gifts_exchanged, youSent, gift, "&", received, Key::multiplayer417);
        case Exchange::Sent:
            return phrase(Key::phrase_gifts_sent, youSent, gift, "-", Key::multiplayer528);
        case Exchange::Got:
            return phrase(Key::phrase_gifts_got, gift, received, "-", Key::multiplayer529, Key::daily_bonus);
        case Exchange::None:
            break;
    }
    return endedByStop(words(Key::daily_bonus, Key::multiplayer530));
}

}  // namespace

std::string checkFriendsImage(int allowGiftsSend, int allowGiftsGot) {
    // By `Exchange`.
    constexpr std::array sprites{"icon_gift_sent_got", "icon_gift_sent", "icon_gift_got", "icon_gift_not_sent"};
    return sprites[codeOf(exchangeOf(allowGiftsSend, allowGiftsGot))];
}

std::string checkFriendsText(int allowGiftsSend, int allowGiftsGot, int typeGiftGot) {
    const std::string sentence = sentenceOf(exchangeOf(allowGiftsSend, allowGiftsGot));
    const auto* gift = FriendGifts::find(typeGiftGot);
    // The line about the gift needs both a gift received and a known type; if one is lacking, the
    // sentence stands alone.
    if (allowGiftsGot < 1 || !gift) return sentence;
    return lines(sentence, words(Key::daily_bonus,
                                 labelled(Key::gifts_received,
                                          counted(gift->unit, "+" + std::to_string(gift->amount), gift->amount, 0))));
}

}  // namespace taldris::Player
