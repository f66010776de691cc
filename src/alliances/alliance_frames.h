#pragma once

#include "screens/base/compose_screen.h"
#include "screens/base/paged_list.h"
#include "screens/base/player_card_link.h"

// What the alliances add to the families of screens.
namespace taldris {

// A page with a subtitle (AlliancePage.qml).
class AlliancePage : public PageScreen {
protected:
    using PageScreen::PageScreen;

    void onShow() override {
        PageScreen::onShow();
        stage.notice = {};
        scrollViewCheck.scrollToTop();
    }

    Label subTitleTop{this, "subTitleTop"};
};

// A form with a back button in its corner and a link to the alliance menu.
class AllianceForm : public ComposeScreen {
protected:
    AllianceForm(Stage& sharedStage, ScreenId id, Setup setup, Sending sending)
        : ComposeScreen(sharedStage, id, asForm(std::move(setup)), std::move(sending)) {
        links.addOption(
            {"AllianceMenu", Key::multiplayer237, "ui_alliances", [this] { leaveFor(ScreenId::menuSelectAlliance); }});
    }

    void onShow() override {
        ComposeScreen::onShow();
        stage.notice = {};
    }

private:
    static Setup asForm(Setup setup) {
        setup.layout = "Compose";
        setup.corner = Corner::Back;
        return setup;
    }
};

// A list whose area menu is the alliance menu.
template <typename Record>
class AllianceList : public PagedListOf<Record> {
protected:
    struct Source {
        const Request& request;
        Field<int> total;
        Phrase subTitle;
        Phrase whenEmpty;
        bool hidesPageInputWhenShort = true;
    };

    AllianceList(Stage& sharedStage, ScreenId id, PageScreen::Setup setup, const Source& source)
        : PagedListOf<Record>(sharedStage, id, asList(std::move(setup)),
                              {source.request, source.total, source.subTitle, source.whenEmpty,
                               ScreenId::menuSelectAlliance, Key::multiplayer237, source.hidesPageInputWhenShort}) {}

    // Gives the row a button that loads a member's card.
    void offerCard(ListRow& row, int playerNumber, CardOrigin origin, ReturnTo returnTo) {
        const PlayerCardLink link{.origin = origin, .returnTo = returnTo, .load = PlayerLoad::MemberCard};
        row.offer(text(Key::MULTIPL206), [this, link, playerNumber] { link.openByNumber(*this, playerNumber); });
    }

private:
    static PageScreen::Setup asList(PageScreen::Setup setup) {
        if (setup.layout.empty()) setup.layout = "PagedList";
        return setup;
    }
};

}  // namespace taldris
