#pragma once

#include <string>

#include "engine/services.h"
#include "united_nations/request_rules.h"

// The lines in which the two lists and the request card sum up a request.
namespace taldris::UnitedNations {

// "The Honorable President Ada of Northland - 1042"
std::string leaderText(int title, const std::string& leader, const std::string& country, int playerId);
// A row of the votes list: the voter, and the alliance that the voter belongs to.
std::string voterText(const TblUnitedNationsVotes& vote);
// Who filed the request. A closed one is headed as a resolution.
std::string filerText(const Motion& request);
// What is demanded, and of whom.
std::string demandText(const Motion& request);
// The card's sentence: who filed the request, and what it demands.
std::string filedDemandText(const Motion& request);
// A row's footnote in the votes list: how the voter voted, and when.
std::string votedOnText(const TblUnitedNationsVotes& vote);

struct TallyStyle {
    Key yes = Key::united_nations_55;
    Key no = Key::united_nations_56;
    const char* separator = " --- ";
};

// The three counts and the time left.
std::string tallyText(const Motion& request, const Clock& clock, TallyStyle style = {});
// The time left alone, as the tally writes it: the value that a grid sets apart from its label.
std::string timeLeftText(const Motion& request, const Clock& clock);

}  // namespace taldris::UnitedNations
