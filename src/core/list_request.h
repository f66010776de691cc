#pragma once

#include <string_view>
#include <vector>

#include "core/reply_keys.h"
#include "core/request.h"
#include "core/screen_id.h"
#include "core/table_rows.h"

namespace taldris {

// What sets one server list apart, besides its row record.
struct ListDescription {
    ScreenId screen;   // told at launch to drop its rows and build anew
    Field<int> total;  // zeroed at launch
    std::string_view totalKey = "totalData";
    bool paged = true;  // the reply says "howManyShowingNow"
    ReplyKeys header;   // further values of the payload
};

// Makes a list request of `request`: on code 1 the table of `Row`, its column arrays and its marks are made anew from
// the reply, while any other code leaves the old rows. The request's own `prepare` and `read`, if it has them, run
// after the list's.
//     const Request UNGetVotes = listRequest<TblUnitedNationsVotes>(
//         {.screen = ScreenId::showGameUnitedNationsVotesList, .total = &Vek_Handler::totalVotes},
//         {.name = "UNGetVotes", .script = "un_get_votes", .status = &Vek_Handler::UNGetVotesStatus, .form = ...,
//          .outcomes = listOutcomes("Case did not find UN voting data")});
template <class Row>
Request listRequest(ListDescription list, Request request);

// The log texts that nearly all lists share; only the one for "no rows" is their own.
std::vector<Outcome> listOutcomes(std::string_view whenEmpty);

// The listed rows of a table that its screen has yet to place, which this marks as placed. So each reply's rows are
// built once, and a second call without a new reply gives none.
template <class Row>
std::vector<Row> takeRowsToPlace(Vek_Handler& game);

}  // namespace taldris
