/*
 * Opens the world news as a search form and decides whether a prompt or an advert comes before the
 * news.
 */
#include "news/news_routes.h"

#include "news/news_rules.h"

namespace taldris {

void openWorldSearch(Screen& from) {
    Vek_Handler& game = from.game;
    game.newsScreen = codeOf(NewsList::WorldSearch);
    game.cPage = 1;
    game.searchByCountryName.clear();
    // With no rows counted, the world list shows itself as the form.
    game.selectedPlayerID = game.totalNews = 0;
    from.open(ScreenId::showGameNewsWorld, &ScreenSignals::updateData);
}

bool checkAdsAndReward(Screen& entered) {
    Vek_Handler& game = entered.game;
    if (game.showAds == 0 && game.showPopup >= 1) {
        entered.open(ScreenId::showGameNewsReward);
        return true;
    }
    const bool isAdvertDue =
        game.showAds == 1 && game.showPopup == 0 && game.playerSettings().buy == 0 && !game.showingAds;
    // The answer stays true even if noAdsOption or the screen reader keeps the advert from
    // starting.
    if (isAdvertDue && game.noAdsOption == 0 && !entered.services().reader.isOn()) game.showingAds = true;
    return isAdvertDue;
}

}  // namespace taldris
