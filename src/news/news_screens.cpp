/*
 * Builds the news screens on one stage; lists and reports share one `OpenedNews`, which the
 * reports can only read.
 */
#include "news/news_screens.h"

#include "news/news_stories.h"

namespace taldris {

void addNewsScreens(Stage& stage) {
    const auto opened = std::make_shared<OpenedNews>();
    addNewsMenu(stage);
    addNewsLists(stage, opened);
    addNewsReports(stage, opened);
    addEngagementPrompt(stage);
    addWorldMissionsScreen(stage);
}

}  // namespace taldris
