/*
 * Shows one page of a server list and moves to others. Showing the screen or getting a successful
 * reply only raises updateData; the next onFrame lowers it, places the rows and refreshes. Paging
 * changes cPage in the game first and then calls loadPage to ask for that page. ListRow is the
 * usual row, with up to two buttons.
 */
#include "screens/base/paged_list.h"

#include "core/numbers.h"
#include "presentation/animations.h"
#include "presentation/sound_manager.h"

namespace taldris {

PagedList::PagedList(Stage& sharedStage, ScreenId id, Setup setup, Listing listing)
    : PageScreen(sharedStage, id, std::move(setup)), listing_(std::move(listing)) {
    PageNumberInputField.setSubmitButton(goToPage);
}

void PagedList::loadPage() {
    send(listing_.request, {{successCode, [this] {
                                 ownSignals().updateData = true;
                                 scrollViewCheck.scrollToTop();
                             }}});
}

void PagedList::onShow() {
    PageScreen::onShow();
    if (total() == 0) SoundManager::PlaySoundThread(Sound::noNews, true);
    showWithoutSound();
}

void PagedList::showWithoutSound() {
    playerSearch.clear();
    PageNumberInputField.setText("");
    stage.notice = {};
    scrollViewCheck.scrollToTop();
    if (total() == 0) gifPlayer.play(Animations::noNews);
    ownSignals().updateData = true;
}

void PagedList::onFrame() {
    // Each flag is lowered as it is read, so one signal causes one rebuild. clearData is read only
    // when there are rows; over an empty list it stays set for a later update.
    if (std::exchange(ownSignals().updateData, false)) {
        if (total() > 0) placeRows(std::exchange(ownSignals().clearData, false));
        refresh();
    }
    playerSearch.sendAccepted();
}

void PagedList::redraw() {
    PageScreen::redraw();
    subTitle.setText(listing_.subTitle());
    actions.redraw();
    tbl_data_content.setActive(total() > 0);
    scrollToTop.setSpoken(text(Key::back_to_top));
    animationLL.setActive(total() <= 0);
    animationTxt.setText(listing_.whenEmpty());
    playerSearch.redraw();
    areaMenu.setText(listing_.areaMenuCaption());
    redrawPaging();
}

void PagedList::redrawPaging() {
    const bool isLong = listing_.isPaged && total() > rowsPerPage;
    // A typed page may lie one page ahead at most, and a short list leaves the bound of the last long one.
    if (isLong) {
        // 35 records make ceil(3.5) = 4 pages. On page 2 the bound becomes 3; on page 4 it is 4,
        // which hides the forward button.
        const int pages = saturate(std::ceil(static_cast<float>(total()) / rowsPerPage));
        // The sum is taken in 64 bits, so it cannot overflow before saturate cuts it back.
        game.MaxPages = game.cPage == pages ? pages : saturate(std::int64_t{game.cPage} + 1);
    }
    imageBack.setActive(listing_.isPaged && game.cPage > 1);
    imageBack.setSpoken(text(Key::GAMEUPDATE1350));
    imageForward.setActive(isLong && game.cPage != game.MaxPages);
    imageForward.setSpoken(text(Key::MULTIPL219));

    topHeader.setActive(isLong || !listing_.hidesPageInputWhenShort);
    PageNumberInputField.setHint(text(Key::multiplayer118));
    PageNumberInputField.setSpoken(phrase(Key::phrase_enter, Key::GAMEUPDATE1402, Key::multiplayer118));
    goToPage.setText(text(Key::GAMEUPDATE1414));
}

void PagedList::turnPage(int step) {
    addTo(game.cPage, step);
    loadPage();
}

void PagedList::clickedGoToPageNumber() {
    const auto page = parseInt(PageNumberInputField.text());
    // Text that does not parse as a number sends no request and leaves cPage as it is.
    if (!page) return refresh();
    // With 35 records and page 2 open the bound is 3: typing 3 opens page 3, while 0 or 4 leads to
    // page 1.
    game.cPage = *page >= 1 && *page <= game.MaxPages ? *page : 1;
    loadPage();
}

ListRow::ListRow(Node* parent, std::string name) : Row(parent, std::move(name)) {
    // An active first button counts as taken in offer, so both have to start hidden.
    action.setActive(false);
    secondAction.setActive(false);
}

// The first call fills action and later ones secondAction, so a third would replace the second.
// The spoken text takes the heading, or the body if that is empty, as it stands now, so set those
// before offering a button.
Button& ListRow::offer(std::string caption, std::function<void()> onClick, Button::Tone tone) {
    Button& button = action.isActive() ? secondAction : action;
    button.setSpoken(caption + " - " + (heading.text().empty() ? body.text() : heading.text()));
    button.setText(std::move(caption));
    button.setOnClick(std::move(onClick));
    button.setTone(tone);
    button.setActive(true);
    return button;
}

}  // namespace taldris
