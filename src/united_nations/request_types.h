#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/code_of.h"
#include "core/game_state.h"
#include "presentation/text.h"

// What a United Nations request can demand, how it stands and how one can vote on it, with their texts and icons.
namespace taldris::UnitedNations {

enum class RequestType {
    RestrictArms = 1,
    LowerRelations,
    MakePeace,
    Attack,
    EconomicAid,
    SendSpies,
    BanTrade,
    TryLeader,
    Disarm,
    GiveFreedom,
};

enum class RequestStatus { Open = 1, Closed };
enum class Vote { None, Yes, No, Abstain };

inline constexpr const char* emblem = "icon_united_nations";

struct RequestTypeInfo {
    RequestType type;
    Key demand;  // the target's name can follow it
    const char* sprite;
    Field<int> tokenOption;  // null for a type that everyone may file

    constexpr int number() const { return codeOf(type); }
    // A paused option does not count.
    bool isUnlocked(const GameState& account) const { return !tokenOption || account.*tokenOption == 1; }
};

inline constexpr std::array<RequestTypeInfo, 10> requestTypes{{
    {RequestType::RestrictArms, Key::united_nations_9, "un_all_must_help_to_restrict_arms", nullptr},
    {RequestType::LowerRelations, Key::united_nations_10, "un_all_must_lower_relations_with_the_country", nullptr},
    {RequestType::MakePeace, Key::united_nations_7, "un_all_must_make_peace_with_the_country",
     &GameState::extraOption6},
    {RequestType::Attack, Key::united_nations_8, "un_all_must_attack_the_country", &GameState::extraOption7},
    {RequestType::EconomicAid, Key::united_nations_11, "un_all_must_help_economically_to_the_country",
     &GameState::extraOption8},
    {RequestType::SendSpies, Key::united_nations_12, "un_all_must_send_more_spies_to_the_country",
     &GameState::extraOption9},
    {RequestType::BanTrade, Key::united_nations_13, "un_all_must_ban_all_economic_relations",
     &GameState::extraOption10},
    {RequestType::TryLeader, Key::united_nations_14, "un_we_demand_to_put_in_court_the_leader",
     &GameState::extraOption11},
    {RequestType::Disarm, Key::united_nations_15, "un_we_demand_that_all_forbidden_weapons_will_disarm",
     &GameState::extraOption12},
    {RequestType::GiveFreedom, Key::united_nations_16, "un_we_demand_to_give_freedom", &GameState::extraOption13},
}};

// Null when no type has that number.
constexpr const RequestTypeInfo* findRequestType(int unType) {
    return unType >= 1 && unType <= std::ssize(requestTypes) ? &requestTypes[static_cast<std::size_t>(unType) - 1]
                                                             : nullptr;
}

// Freedom cannot be bought.
constexpr bool takesBribe(int unType) {
    return RequestType{unType} != RequestType::GiveFreedom;
}

// Makes `unType` the type of the request being filed, whatever the balance. False, with nothing changed, for a type
// that is unknown or still locked.
bool chooseRequestType(GameState& game, int unType);

// The demand of a request.
std::string requestTypeText1(int unType);
// The player's own vote on a request, or that there is none.
std::string requestTypeText2(int unVoteType, int unStatus);
// The name of a vote.
std::string requestTypeText3(int unVoteType);

const char* requestTypeImage(int unType);
const char* requestVoteTypeImage(int unVoteType);

}  // namespace taldris::UnitedNations
