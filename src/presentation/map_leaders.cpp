#include "presentation/map_leaders.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/constants.h"
#include "core/numbers.h"
#include "presentation/text.h"

namespace taldris::Map {
namespace {

struct Government {
    GovernmentType type;
    Key name;
    int armyShare;
    std::string_view nameSuffix;
};

constexpr std::array<Government, governmentTypeCount> governments{{
    {GovernmentType::DemocracyPlus, Key::multiplayer27, Constants::CanJoinTheArmyDemocracyPlus, "+ "},
    {GovernmentType::Democracy, Key::multiplayer27, Constants::CanJoinTheArmyDemocracy},
    {GovernmentType::Republic, Key::multiplayer36, Constants::CanJoinTheArmyRepublic},
    {GovernmentType::Monarchy, Key::multiplayer39, Constants::CanJoinTheArmyMonarchy},
    {GovernmentType::Communism, Key::multiplayer43, Constants::CanJoinTheArmyCommunism},
    {GovernmentType::Fascism, Key::multiplayer45, Constants::CanJoinTheArmyFascism},
    {GovernmentType::Dictatorship, Key::multiplayer48, Constants::CanJoinTheArmyDictatorship},
    {GovernmentType::Theocracy, Key::multiplayer50, Constants::CanJoinTheArmyTheocracy},
}};
constexpr Government noGovernment{.name = Key::multiplayer12, .armyShare = 0};  // "Government Type"

constexpr std::int64_t troopsPerUpkeepLevel = 1'000;

const Government& governmentOf(int type) {
    const auto found = std::ranges::find(governments, GovernmentType{type}, &Government::type);
    return found == governments.end() ? noGovernment : *found;
}

}  // namespace

std::string leaderTitleText(int leaderTitle) {
    if (leaderTitle < 1 || leaderTitle > leaderTitleCount) return text(Key::multiplayer10);  // "Leader Title"
    return text(numberedKey(Key::leadertitle1, leaderTitle - 1));
}

std::string governmentTypeText(int governmentType) {
    const Government& government = governmentOf(governmentType);
    return text(government.name) + std::string(government.nameSuffix);
}

int governmentTypeCanJoinArmy(int GovernmentTypeX) {
    return governmentOf(GovernmentTypeX).armyShare;
}

std::int64_t governmentTypeTroopsJoinArmy(int GovernmentTypeX, std::int64_t CiviliansX, int TechArmyUpkeepX) {
    return saturatingAdd(CiviliansX / 100 * governmentTypeCanJoinArmy(GovernmentTypeX),
                         TechArmyUpkeepX * troopsPerUpkeepLevel);
}

}  // namespace taldris::Map
