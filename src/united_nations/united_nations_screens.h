#pragma once

namespace taldris {

class Screen;
class Stage;
enum class UnitedNationsFilter;

void addUnitedNationsScreens(Stage& stage);

// The groups that it adds, each from a file of its own.
void addFilingScreen(Stage& stage);
void addFilingMenus(Stage& stage);
void addUnitedNationsLists(Stage& stage);
void addRequestCard(Stage& stage);

// Loads the first page of a list of requests, and opens it when it is there.
void openUnitedNationsList(Screen& from, UnitedNationsFilter filter);

// The values of `unitedNationsScreen`: where the back button of the area's menu leads.
enum class UnitedNationsMenuOrigin { None, Filing, List };

}  // namespace taldris
