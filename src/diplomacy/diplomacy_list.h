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
    LastList identity_;
    PlayerCardLink cardLink_;
};

}  // namespace taldris
