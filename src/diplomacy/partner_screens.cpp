/*
 * Lists the countries the player holds partnerships with and lets the agreements of one pair be
 * changed. Pressing a row's change button copies that pair's ids, text and flags into the shared
 * game state, and the menu that opens next works from that state alone, so it depends on the copy
 * having been made first. The menu's options come from two walks over the table of kinds, one for
 * offers and one for endings. A successful cancellation asks for the list again, so the rows are
 * built from fresh data.
 */
#include "diplomacy/diplomacy_form.h"
#include "diplomacy/diplomacy_list.h"
#include "diplomacy/diplomacy_requests.h"
#include "diplomacy/diplomacy_screens.h"
#include "diplomacy/diplomacy_texts.h"
#include "diplomacy/partnership_kinds.h"
#include "screens/base/option_menu.h"

namespace taldris {
namespace {

// Shared by the row button and the menu it opens, so both carry the same words.
std::string changeCaption() {
    return phrase(Key::phrase_update_partnerships, Key::multiplayer147, Key::multiplayer309);
}

class showGameDiplomacyPartners : public DiplomacyList<TblPartners> {
public:
    explicit showGameDiplomacyPartners(Stage& sharedStage)
        : DiplomacyList(
              sharedStage, ScreenId::showGameDiplomacyPartners,
              {LastList::Partners, "relations_show_status", Key::multiplayer119, Key::multiplayer125,
               requests::DiplomacyGetPartners, &GameState::totalPartners, [this] { return subTitleText(); }}) {}

private:
    // "Partnerships All: 12": a language may name the partners with their kind ("Partnerships of every kind: 12").
    std::string subTitleText() const {
        const std::string kind = Diplomacy::partnershipTypeText(game.partnersType);
        const std::string count = N0(total());
        return phraseOr(Key::phrase_partners_of_kind,
                        labelled(phrase(Key::phrase_partnership_list, Key::multiplayer147, kind), count),
                        Key::multiplayer147, kind, count);
    }

    void fillRow(ListRow& row, const TblPartners& pair) override {
        const std::string messageShow =
            Diplomacy::datedRowText(Diplomacy::partnersText(game.uID, pair), pair.mNewsTime);
        row.picture.setSprite(Diplomacy::partnersImage(game.partnersType));
        spreadOver(row, messageShow);
        // The own country may stand on either side of a pair, so the card goes to the other side:
        // for uID 7, both 7 to 12 and 12 to 7 give the card of 12.
        offerCard(row, pair.senderID == game.uID ? pair.receiverID : pair.senderID);
        // The pair and its text are captured by value, because messageShow is gone by the time the
        // button is pressed.
        row.offer(
            changeCaption(), [this, pair, messageShow] { change(pair, messageShow); }, Button::Tone::main);
    }

    void change(const TblPartners& pair, const std::string& messageShow) {
        game.idPartner = pair.mID;
        // This may be the own country for now; propose picks the other side before an offer is
        // posted.
        game.selectedPlayerID = game.SenderID = pair.senderID;
        game.ReceiverID = pair.receiverID;
        game.partnerText = messageShow;
        // Overwrites the flag of every kind, so nothing is left over from a pair chosen earlier.
        // It has to happen before the menu opens, whose options test these fields.
        for (const PartnershipInfo& info : partnershipKinds) game.*info.selected = pair.*info.held;
        open(ScreenId::menuSelectDiplomacyChangePartnership);
        services().log.write(fmt::format("selectedPlayerID: {}", game.selectedPlayerID));
    }
};

// Offers a kind that the selected pair lacks, or ends what it holds.
class menuSelectDiplomacyChangePartnership : public OptionMenu {
public:
    explicit menuSelectDiplomacyChangePartnership(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectDiplomacyChangePartnership,
                     {"relations_show_status", changeCaption, [this] { return trimmed(game.partnerText); }}) {
        // Capturing info by reference is sound here because it refers to an element of the
        // constant table, which outlives the menu, and not to something local to the loop.
        for (const PartnershipInfo& info : partnershipKinds) {
            options.addOption({std::string("Offer") + info.stem, info.propose, info.offerSprite,
                               [this, &info] { propose(info.kind); },
                               [this, &info] { return game.*info.selected == 0; }});
        }
        // Endings need a flag of 1 where offers need 0, so a kind has one of its two options
        // available, never both.
        for (const PartnershipInfo& info : partnershipKinds) {
            options
                .addOption({std::string("End") + info.stem, info.cancel, info.sprite,
                            [this, &info] { cancel(info.kind); }, [this, &info] { return holds(info); }})
                .sign.setSprite("icon_end");
        }
        // All has no entry in the table, so its option is added by hand. One held kind is enough
        // to make it available.
        options.addOption(
            {"EndAll", Key::multiplayer160, "partnership_end_all", [this] { cancel(PartnershipKind::All); },
             [this] {
                 return std::ranges::any_of(partnershipKinds, [this](const auto& info) { return holds(info); });
             }});
    }

private:
    bool holds(const PartnershipInfo& info) const { return game.*info.selected == 1; }

    void onBack() override { leaveFor(ScreenId::showGameDiplomacyPartners, &ScreenSignals::updateData); }

    void propose(PartnershipKind kind) {
        stopSound();
        if (game.isOut(requests::DiplomacySendOffer) || game.SenderID < 1 || game.ReceiverID < 1) return;
        // The offer goes to whichever side is not the own country: with uID 12, sender 7 and
        // receiver 12, the selected player becomes 7.
        game.selectedPlayerID = game.uID == game.SenderID ? game.ReceiverID : game.SenderID;
        game.mOffer = codeOf(kind);
        postOffer(*this, SentKind::PartnershipChange, ReturnTo::Partners);
    }

    void cancel(PartnershipKind kind) {
        stopSound();
        // The list request is checked as well, because a successful cancellation sends that same
        // request next.
        if (game.isOut(requests::DiplomacyCancelPartnetship) || game.isOut(requests::DiplomacyGetPartners)) return;
        game.cancelPartership = codeOf(kind);
        send(requests::DiplomacyCancelPartnetship,
             {{successCode, [this] { openList(requests::DiplomacyGetPartners, ScreenId::showGameDiplomacyPartners); }},
              {2, Message::PartnershipNotFound, ReturnTo::Partners},
              {3, Message::CountryNotLoaded},
              {4, Message::RequestRejected}});
    }
};

}  // namespace

void addPartnerScreens(Stage& stage) {
    stage.add<showGameDiplomacyPartners>();
    stage.add<menuSelectDiplomacyChangePartnership>();
}

}  // namespace taldris
