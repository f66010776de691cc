/*
 * Offers the lists of diplomacy under their filters and the forms for a message, an offer and a
 * shipment. An option for a list goes through `load`, which writes the page and the filter into
 * the game state, where the request's form picks them up, and then opens the list. An option for a
 * form clears the earlier choices first. The screen number set by `load` is also what `onBack`
 * compares to find the list to return to.
 */
#include "diplomacy/diplomacy_form.h"
#include "diplomacy/diplomacy_requests.h"
#include "diplomacy/diplomacy_screens.h"
#include "diplomacy/diplomacy_texts.h"
#include "diplomacy/partnership_kinds.h"
#include "screens/base/country_load.h"
#include "screens/base/option_menu.h"

namespace taldris {
namespace {

// Ties a list's screen to its request and to the game state field that filters it. The request is
// held by reference, which merely binds to an object defined elsewhere, so the order in which the
// two are initialised does not matter.
struct ListTarget {
    ScreenNumber number;
    ScreenId screen;
    const Request& request;
    Field<int> filter = nullptr;
};

const ListTarget messages{ScreenNumber::Messages, ScreenId::showGameDiplomacyMessages, requests::DiplomacyGetMessages,
                          &GameState::messagesType};
const ListTarget offers{ScreenNumber::Offers, ScreenId::showGameDiplomacyOffers, requests::DiplomacyGetOffers,
                        &GameState::offerSelectedType};
const ListTarget partners{ScreenNumber::Partners, ScreenId::showGameDiplomacyPartners, requests::DiplomacyGetPartners,
                          &GameState::partnersType};
const ListTarget shipments{ScreenNumber::Shipments, ScreenId::showGameDiplomacyShipments,
                           requests::DiplomacyGetShipments};

// The way to every list and form of diplomacy. It stays until what an option loads is there.
class menuSelectDiplomacy : public OptionMenu {
public:
    explicit menuSelectDiplomacy(Stage& sharedStage)
        : OptionMenu(sharedStage, ScreenId::menuSelectDiplomacy,
                     {.sprite = "ui_diplomacy", .title = Key::multiplayer169}) {
        addMailbox("UnreadMessages", Mailbox::Unread, "messages_unread");
        addMailbox("ReadMessages", Mailbox::Read, "messages_read");
        addMailbox("SentMessages", Mailbox::Sent, "messages_sent");
        add("SendMessage", Key::MULTIPL140, "icon_envelope_send", [this] { startMessage(); });
        add("MarkAllRead", Key::multiplayer219, "messages_mark_read", [this] { markAllRead(); });
        add("SendOffer", Key::multiplayer188, "offer_send", [this] { startOffer(); });
        addFilters("Offers", Key::multiplayer122, offers, Diplomacy::offerImage);
        addFilters("Partners", Key::multiplayer119, partners, Diplomacy::partnersImage);
        add("Shipments", Key::multiplayer120, "relations_shipments_type", [this] { load(shipments); });
        add("SendShipment", Key::multiplayer162, "relations_send_military_aid", [this] { startShipment(); });
    }

private:
    void add(std::string name, Phrase label, std::string sprite, std::function<void()> act) {
        options.addOption({std::move(name), std::move(label), std::move(sprite), [act = std::move(act)] {
                               stopSound();
                               act();
                           }});
    }

    // The mailbox's code serves both as the caption's argument and as the filter: the sent
    // messages load with `messagesType` 3.
    void addMailbox(const char* name, Mailbox mailbox, const char* sprite) {
        const int filter = codeOf(mailbox);
        add(
            name,
            [filter] { return phrase(Key::phrase_show_mailbox, Key::GAMEUPDATE1417, Diplomacy::mailboxText(filter)); },
            sprite, [this, filter] { load(messages, filter); });
    }

    // "Offers Trade"; the partners at the United Nations are named as the welcome's row names them.
    static std::string filterCaption(Key listName, int kind) {
        // The list is recognised by its caption key, so this must be the key that the constructor
        // passes for the partners. Offers of the same kind take the general path below.
        if (listName == Key::multiplayer119 && kind == codeOf(PartnershipKind::UnitedNations)) {
            return phrase(Key::phrase_partners_at_united_nations, listName, Diplomacy::partnershipTypeText(kind));
        }
        // "All" as a row's kind ("Offers of every kind"), apart from the "All: 10" over a list.
        const std::string kindName = kind == codeOf(PartnershipKind::All) ? text(Key::every_partnership_kind)
                                                                          : Diplomacy::partnershipTypeText(kind);
        return phrase(Key::phrase_partnership_list, listName, kindName);
    }

    void addFilters(const char* name, Key listName, const ListTarget& list, std::string (*imageOf)(int)) {
        // Counts through the codes, so the kinds from All to Allies must stay consecutive. A kind
        // without an entry in the partnership table gets the name ending "All". The image is
        // picked once, here, but the caption is put together when its lambda is called.
        for (int kind = codeOf(PartnershipKind::All); kind <= codeOf(PartnershipKind::Allies); ++kind) {
            const PartnershipInfo* info = findPartnership(kind);
            add(
                std::string(name) + (info ? info->stem : "All"),
                [listName, kind] { return filterCaption(listName, kind); }, imageOf(kind),
                [this, &list, kind] { load(list, kind); });
        }
    }

    void load(const ListTarget& list, int filter = 0) {
        setScreenNumber(list.number);
        // The lists share `cPage`, so a page left over from another one, say 4, would otherwise be
        // requested here.
        game.cPage = 1;
        // Shipments have no filter, and writing through a null member pointer would be undefined
        // behaviour.
        if (list.filter) game.*list.filter = filter;
        openList(list.request, list.screen);
    }

    void markAllRead() {
        // A second press while the request is still out does nothing.
        if (game.isOut(requests::DiplomacyMarkAllMessagesAsRead)) return;
        send(requests::DiplomacyMarkAllMessagesAsRead,
             {{successCode, [this] { confirmSent(*this, SentKind::MessagesRead); }}, {2, Message::CountryNotLoaded}});
    }

    void startMessage() {
        // The form keeps its choices in the game state, so without these zeros the previous
        // message and its receiver would still be chosen when it opens.
        game.selectedMessage = game.selectedPlayerID = game.targetSelection = game.sendMessageToPlayerID = 0;
        open(ScreenId::showGameDiplomacySendMessage);
    }

    void startOffer() {
        game.mOffer = game.selectedPlayerID = 0;
        open(ScreenId::showGameDiplomacySendOffer);
    }

    // The caps of a shipment follow the stocks, so these are loaded first.
    void startShipment() {
        // The earlier choices are gone even if the load fails, but the form opens only on the
        // success code.
        game.shipmentType = game.shipmentQuantity = game.shipmentCountryID = 0;
        loadOwnCountry(*this, CountryLoad::Plain,
                       {{successCode, [this] { open(ScreenId::showGameDiplomacySendShipment); }}});
    }

    void onBack() override {
        // The first list with the current screen number wins, and without a match the way back is
        // the main menu. A list added to this menu needs a place here too, or going back would
        // pass it by.
        for (const ListTarget* list : {&messages, &offers, &partners, &shipments}) {
            if (game.showScreenNumber == codeOf(list->number))
                return leaveFor(list->screen, &ScreenSignals::updateData);
        }
        leaveFor(ScreenId::menuSelectMain);
    }
};

}  // namespace

void addDiplomacyMenu(Stage& stage) {
    stage.add<menuSelectDiplomacy>();
}

}  // namespace taldris
