#pragma once

#include "screens/base/paged_list.h"

namespace taldris {

// The values of `messageScreenReturn`: the list that was shown last, which the forms go back to.
enum class LastList { None = 0, Messages = 1, Offers = 2, Partners = 3, Shipments = 4 };

// Without the blanks and line breaks at either end.
std::string trimmed(std::string_view line);
// Spreads a text over a row: its last line is the footnote, and its first the heading if there are more than two.
void spreadOver(ListRow& row, std::string_view rowText);

// What the four lists of diplomacy share: the search for a player, the way to a card and the way to the area's menu.
template <typename Record>
class DiplomacyList : public PagedListOf<Record> {
protected:
    struct Contents {
        const Request& request;
        Field<int> total;
        Phrase subTitle;
        Key whenFilled;
        Key whenEmpty;
        LastList identity;
        PlayerCardLink cardLink;
    };

    // The offers and the partners: lists of a kind of partnership, titled "Diplomacy - Offers", whose rows lead to a
    // card that comes back to them. `name` titles the list and is said over it while it has rows.
    struct KindList {
        LastList identity;  // Offers or Partners, which names its screen number, card origin and way back
        const char* sprite;
        Key name;
        Key whenEmpty;
        const Request& request;
        Field<int> total;
        Phrase subTitle;
    };

    DiplomacyList(Stage& sharedStage, ScreenId id, const KindList& list)
        : DiplomacyList(
              sharedStage, id,
              {"PagedList", list.sprite,
               [name = list.name] { return phrase(Key::phrase_diplomacy_list_title, Key::relations, "-", name); },
               isOffers(list) ? ScreenNumber::Offers : ScreenNumber::Partners, OtherSound::OffersAndPartners},
              {.request = list.request,
               .total = list.total,
               .subTitle = list.subTitle,
               .whenFilled = list.name,
               .whenEmpty = list.whenEmpty,
               .identity = list.identity,
               .cardLink = isOffers(list) ? PlayerCardLink{CardOrigin::Offers, ReturnTo::Offers, false}
                                          : PlayerCardLink{CardOrigin::Partners, ReturnTo::Partners, false}}) {}

    DiplomacyList(Stage& sharedStage, ScreenId id, PageScreen::Setup setup, const Contents& contents)
        : PagedListOf<Record>(
              sharedStage, id, std::move(setup),
              {.request = contents.request,
               .total = contents.total,
               .subTitle = contents.subTitle,
               .whenEmpty = [this,
                             contents] { return text(this->total() == 0 ? contents.whenEmpty : contents.whenFilled); },
               .areaMenu = ScreenId::menuSelectDiplomacy,
               .areaMenuCaption = Key::multiplayer169,
               .hidesPageInputWhenShort = false}),
          identity_(contents.identity),
          cardLink_(contents.cardLink) {
        this->playerSearch.linkTo(cardLink_);
    }

    void onShow() override {
        this->game.messageScreenReturn = codeOf(identity_);
        PagedList::onShow();
    }

    void offerCard(ListRow& row, int playerNumber) {
        row.offer(text(Key::MULTIPL206), [this, playerNumber] { cardLink_.openByNumber(*this, playerNumber); });
    }

private:
    static bool isOffers(const KindList& list) { return list.identity == LastList::Offers; }

    LastList identity_;
    PlayerCardLink cardLink_;
};

}  // namespace taldris
