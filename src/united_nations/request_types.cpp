#include "united_nations/request_types.h"

#include "core/constants.h"

namespace taldris::UnitedNations {
namespace {

struct VoteInfo {
    Key name;
    Key ownVote;
    const char* dot;
};

// Anything but a yes or a no is shown as an abstention.
VoteInfo voteInfo(int unVoteType) {
    if (Vote{unVoteType} == Vote::Yes) return {Key::united_nations_55, Key::united_nations_42, "icon_greendot"};
    if (Vote{unVoteType} == Vote::No) return {Key::united_nations_56, Key::united_nations_43, "icon_reddot"};
    return {Key::united_nations_41, Key::united_nations_44, "state_off"};
}

}  // namespace

bool chooseRequestType(GameState& game, int unType) {
    const RequestTypeInfo* info = findRequestType(unType);
    if (!info || !info->isUnlocked(game)) return false;
    game.selectedUNType = unType;
    game.totalPrice = Constants::sendingRequestPrice;
    game.selectedUNTypeOP = true;
    // Such a type has no bribe button that could take an earlier pool back.
    if (!takesBribe(unType)) game.selectedBribePool = game.selectedBribePoolPerCiv = 0;
    return true;
}

std::string requestTypeText1(int unType) {
    const RequestTypeInfo* info = findRequestType(unType);
    return text(info ? info->demand : Key::united_nations_30);
}

std::string requestTypeText2(int unVoteType, int unStatus) {
    if (unVoteType >= codeOf(Vote::Yes) && unVoteType <= codeOf(Vote::Abstain))
        return text(voteInfo(unVoteType).ownVote);
    // "You did not vote", "You have not voted yet"
    return text(RequestStatus{unStatus} == RequestStatus::Closed ? Key::multiplayer410 : Key::united_nations_45);
}

std::string requestTypeText3(int unVoteType) {
    return text(voteInfo(unVoteType).name);
}

const char* requestTypeImage(int unType) {
    const RequestTypeInfo* info = findRequestType(unType);
    return info ? info->sprite : emblem;
}

const char* requestVoteTypeImage(int unVoteType) {
    return voteInfo(unVoteType).dot;
}

}  // namespace taldris::UnitedNations
