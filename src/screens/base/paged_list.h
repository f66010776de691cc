#pragma once

#include "core/list_request.h"
#include "presentation/sprite_sheet_player.h"
#include "screens/base/option_list.h"
#include "screens/base/page_screen.h"
#include "screens/base/placed_records.h"
#include "screens/base/player_search.h"

namespace taldris {

// One page of a server list, with its paging, its empty state and the button to its area's menu (ListFrame.qml).
class PagedList : public PageScreen {
public:
    static constexpr int rowsPerPage = 10;

protected:
    struct Listing {
        const Request& request;
        Field<int> total;
        Phrase subTitle;
        Phrase whenEmpty;
        ScreenId areaMenu;
        Phrase areaMenuCaption;
        bool hidesPageInputWhenShort = true;
        bool isPaged = true;  // else one reply holds the whole list
    };

    // The setup's sound plays only over a list that has rows.
    PagedList(Stage& sharedStage, ScreenId id, Setup setup, Listing listing);

    virtual void openAreaMenu() { leaveFor(listing_.areaMenu); }
    // Asks for page `cPage`, and builds it when it comes.
    virtual void loadPage();
    // Adds the rows of the latest reply, unless that is done already; `afresh` drops the earlier rows first. It runs
    // each time the list is shown, and composes again the rows that were composed in another language.
    virtual void placeRows(bool afresh) = 0;

    void onShow() override;
    void onFrame() override;
    void redraw() override;

    // What `onShow` does to the list itself, for one that has to stay silent.
    void showWithoutSound();

    int total() const { return game.*listing_.total; }

    Label subTitle{this, "subTitle"};
    // What else can be done here, above the rows.
    OptionList actions{this, "actions"};
    Panel tbl_data_content{this, "tbl_data_content"};
    Button scrollToTop{&tbl_data_content, "scrollToTop", [this] { scrollViewCheck.scrollToTop(); }};
    Panel animationLL{this, "animationLL"};
    GifPlayer gifPlayer{&animationLL, "gifPlayer"};
    Label animationTxt{&animationLL, "animationTxt"};
    PlayerSearch playerSearch{*this};
    Panel topHeader{this, "topHeader"};
    InputField PageNumberInputField{&topHeader, "PageNumberInputField", InputField::Content::Number};
    Button goToPage{&topHeader, "goToPage", [this] { clickedGoToPageNumber(); }};
    Button imageBack{this, "imageBack", [this] { turnPage(-1); }};
    Button areaMenu{this, "areaMenu", [this] { openAreaMenu(); }};
    Button imageForward{this, "imageForward", [this] { turnPage(+1); }};

private:
    void turnPage(int step);
    void clickedGoToPageNumber();
    void redrawPaging();

    Listing listing_;
};

// The row of most lists (PagedList.qml). What a list leaves empty takes no room.
struct ListRow : Row {
    ListRow(Node* parent, std::string name);

    // Shows the next of the row's buttons, in the colour of its role: the row's main action, one that destroys,
    // leaves or attacks, or else a plain one, as a way to a page. The reader says the row's heading with its caption.
    Button& offer(std::string caption, std::function<void()> onClick, Button::Tone tone = Button::Tone::plain);

    Image picture{this, "picture"};
    Label heading{this, "heading"};
    Image sign{this, "sign"};  // beside the heading
    Label body{this, "body"};
    Label footnote{this, "footnote"};
    Button action{this, "action"};
    Button secondAction{this, "secondAction"};
};

// A paged list of the records of one local table.
template <typename Record, typename RowType = ListRow>
class PagedListOf : public PagedList {
protected:
    using PagedList::PagedList;

    // The record is gone after the call, so a button captures a copy.
    virtual void fillRow(RowType& row, const Record& record) = 0;

    void placeRows(bool afresh) override {
        placed_.place(game, Container, afresh, [this](RowType& row, const Record& record) { fillRow(row, record); });
    }

    Rows<RowType> Container{&tbl_data_content, "rows"};

private:
    PlacedRecords<Record> placed_;
};

}  // namespace taldris
