/*
 * Defines the requests that load the news lists and the one that reports an investigation. The
 * list requests go through newsList, which adds the page, the usual outcomes and the row type to
 * what each brings along. They share totalNews, so loading one list replaces the count of another.
 */
#include "news/news_requests.h"

#include "core/list_request.h"

namespace taldris::requests {
namespace {

// Row is the record type that the answer is read into. A request's own fields and outcomes stay
// ahead of those added here.
template <class Row>
Request newsList(ScreenId screen, Request request) {
    request.form.emplace_back("cPage", &GameState::cPage);
    const std::vector<Outcome> usual = listOutcomes("Case no news");
    request.outcomes.insert(request.outcomes.end(), usual.begin(), usual.end());
    return listRequest<Row>({.screen = screen, .total = &GameState::totalNews}, std::move(request));
}

}  // namespace

const Request NewsGetGeneral = newsList<TblGeneralNews>(
    ScreenId::showGameNewsGeneral,
    {.name = "NewsGetGeneral", .script = "news_get_general_data", .status = &GameState::NewsGetGeneralStatus});

const Request NewsGetSpy =
    newsList<TblSpyNews>(ScreenId::showGameNewsSpy,
                         {.name = "NewsGetSpy", .script = "news_get_spy_data", .status = &GameState::NewsGetSpyStatus});

const Request NewsGetWar =
    newsList<TblWarNews>(ScreenId::showGameNewsWar,
                         {.name = "NewsGetWar", .script = "news_get_war_data", .status = &GameState::NewsGetWarStatus});

// Both criteria are read from the game's fields, so whoever launches this must set or clear them
// first, also when turning a page.
const Request NewsGetWorldWar = newsList<TblWarNews>(
    ScreenId::showGameNewsWorld, {.name = "NewsGetWorldWar",
                                  .script = "news_get_world_war_data",
                                  .status = &GameState::NewsGetWorldWarStatus,
                                  .form = {{"selectedPlayerID", &GameState::selectedPlayerID},
                                           {"selectedCountryName", &GameState::selectedCountryName}},
                                  .outcomes = {{successCode, ""}}});

// Only the number of the report is sent; the outcome of the roll stays on the device.
const Request NewsInvestigateSpy{
    .name = "NewsInvestigateSpy",
    .script = "news_investigate_spy",
    .status = &GameState::NewsInvestigateSpyStatus,
    .form = {{"spyID", &GameState::spyNewsInvestigate}},
    .outcomes = {{successCode, "Success"},
                 {2, "Case security code not good"},
                 {3, "Case did not find the uID"},
                 {4, "Case did not find spy number"},
                 {anyOtherCode, "Problem with data"}},
};

}  // namespace taldris::requests
