#pragma once

#include <memory>

namespace taldris {

class Stage;
struct OpenedNews;

void addNewsScreens(Stage& stage);

// Its parts, each in the file of that name.
void addNewsMenu(Stage& stage);
void addNewsLists(Stage& stage, const std::shared_ptr<OpenedNews>& opened);
void addNewsReports(Stage& stage, const std::shared_ptr<const OpenedNews>& opened);
void addEngagementPrompt(Stage& stage);
void addWorldMissionsScreen(Stage& stage);

}  // namespace taldris
