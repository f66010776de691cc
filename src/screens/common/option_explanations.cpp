/*
 * Builds the title, picture and text that explain one menu option. explainOption reads the
 * catalogue and the option number from the game state and hands the number to the explainer of
 * that catalogue. Spy missions, governments and ranking rewards get text built from figures here,
 * world missions and notifications get fixed text, and the other catalogues pass straight to a
 * describe function. An empty result means there is nothing to explain, so callers must test it
 * before use.
 */
#include "screens/common/option_explanations.h"

#include "core/functions.h"
#include "core/governments.h"
#include "espionage/spy_missions.h"
#include "presentation/map_leaders.h"
#include "presentation/wording.h"
#include "screens/base/option_catalogue.h"

namespace taldris {
namespace {

using std::to_string;

// As an item of `lines`: a blank line, or a closing line break.
constexpr const char* nothing = "";

// Appends price, turns and cooldown to the mission's general description. Without a description
// the result is empty; with a description but no figures, the description goes back as it is.
std::optional<Description> explainSpyMission(SpyMission mission) {
    constexpr int secondsPerMinute = 60;

    auto description = describeSpyMission(mission);
    const SpyMissionInfo* info = findSpyMission(mission);
    if (!description || !info) return description;

    // Whole minutes only, the rest is dropped: 5400 seconds give 90, and 90 seconds give 1.
    const int minutes = cooldownInfo(info->cooldown).baseSeconds / secondsPerMinute;
    // The old message is the first item of the new one, so the figures follow the general text and
    // a blank line.
    description->message =
        lines(description->message, nothing, Key::GAMEDETX49,
              labelled(Key::money, counted(Key::million, to_string(info->price), info->price, 0)),
              labelled(Key::MULTIPL138, to_string(info->turns)),
              labelled(Key::GAMEUPDATE1458, counted(Key::time_minutes, to_string(minutes), minutes, 0)), nothing);
    return description;
}

// Puts the text together line by line, calling lines again with the message so far as its first
// item, so the order of the statements is the order on the screen.
std::optional<Description> explainGovernment(int number) {
    // Indexed by government number less one: government 1 has multi_leader_1 and government 8 has
    // multi_leader_20. A new government needs its emblem at the matching place.
    constexpr const char* emblems[governmentTypeCount] = {"multi_leader_1",  "multi_leader_4", "multi_leader_17",
                                                          "multi_leader_18", "multi_leader_3", "multi_leader_28",
                                                          "multi_leader_7",  "multi_leader_20"};
    // By `weaponsPrices`, from very low to very high.
    constexpr Key priceRatings[] = {Key::multiplayer40, Key::multiplayer38, Key::multiplayer37, Key::multiplayer33,
                                    Key::multiplayer44};

    const GovernmentInfo* info = findGovernment(number);
    // Must come before the arrays are read, since the number is used as an index into emblems
    // below.
    if (!info) return std::nullopt;
    const GovernmentType type{number};
    const std::string title = governmentCaption(number);

    // weaponsPrices counts from 1, so it has to lie between 1 and 5: a 1 picks the first rating
    // and a 5 the last.
    std::string message = lines(title, Map::civilianTaxText(Functions::getPlainNumber(info->incomePerCivilian)),
                                Map::armyShareText(info->canJoinTheArmy), priceRatings[info->weaponsPrices - 1]);
    if (type == GovernmentType::Fascism) message = lines(message, Key::multiplayer47);
    message = lines(message, phrase(Key::phrase_research_rating, to_string(info->researchBonus), Key::multiplayer34),
                    words(Key::multiplayer35, to_string(info->productionBonus)));
    // Both espionage lines depend on spyBonus alone; at zero neither is shown.
    if (info->spyBonus > 0) {
        // A dictatorship owns up to less counter-espionage than it has.
        const int antiSpyShown = type == GovernmentType::Dictatorship ? info->spyBonus : info->antiSpyBonus;
        message = lines(message, phrase(Key::phrase_rating_bonus, "+" + percent(info->spyBonus), Key::multiplayer41),
                        phrase(Key::phrase_rating_bonus, "+" + percent(antiSpyShown), Key::multiplayer42));
    }
    return Description{title, emblems[number - 1], lines(message, nothing)};
}

Description explainWorldMissions() {
    return {
        text(Key::GAMEUPDATE1031), "icon_missions",
        lines(Key::GAMEUPDATE1048, Key::GAMEUPDATE1049, Key::GAMEUPDATE1050, Key::GAMEUPDATE1051, nothing,
              Key::GAMEUPDATE1611, Key::GAMEUPDATE1617, Key::GAMEUPDATE1618, Key::GAMEUPDATE1619, nothing, nothing)};
}

Description explainNotifications() {
    const std::string kinds = joinedBy("\r\n* ", Key::GAMEUPDATE1377, Key::GAMEUPDATE1374, Key::MULTIPL177,
                                       Key::MULTIPL178, Key::GAMEUPDATE1376, Key::GAMEUPDATE1373);
    return {text(Key::MULTIPL175), "icon_envelope_send", lines(kinds, nothing, nothing)};
}

// The lines that say what the season pays, in dollars ("USD ") or counted in `tokens`. The last amount is the current
// pool less `reserve`.
std::string rewardAmounts(const GameState& game, std::optional<Key> tokens, int reserve) {
    // Formats one figure. With a token key, counted gets the sum as text and also as a number;
    // without one, the sum is joined with the dollar wording.
    const auto amount = [&](Key name, std::int64_t figure) {
        const std::string sum = "$" + N0(figure);
        return labelled(name, tokens ? counted(*tokens, sum, static_cast<double>(figure), 0) : words(sum, "USD "));
    };
    // The pool is widened to 64 bits before the subtraction, so the difference is not worked out
    // in int. A pool of 200 with a reserve of 50 shows 150.
    return lines(amount(Key::multiplayer547, game.worldRewardsGive), amount(Key::multiplayer544, game.worldRewardsNow),
                 amount(Key::multiplayer545, std::int64_t{game.worldRewardsNow} - reserve), nothing,
                 labelled(Key::multiplayer536, game.resetDate));
}

// Chooses currency and reserve together, so that the reserve taken off is in the same unit as the
// pool. A registerActive other than 1 or 2 gives a single line without amounts.
std::string rewardsOf(const GameState& game) {
    enum RewardKind { InDollars = 1, InTokens };  // the values of `registerActive`
    constexpr int dollarReserve = 50;
    constexpr int tokenReserve = 3000;

    switch (game.registerActive) {
        case InDollars:
            return lines(Key::multiplayer543 + " - " + Key::multiplayer546,
                         rewardAmounts(game, std::nullopt, dollarReserve));
        case InTokens:
            return lines(Key::multiplayer543 + " - " + Key::extra_package1 + " ",
                         rewardAmounts(game, Key::extra_package1, tokenReserve));
        default:
            return labelled(Key::multiplayer543, text(Key::multiplayer565));
    }
}

Description explainRankingRewards(const GameState& game) {
    return {text(Key::rankandpower), "icon_power",
            lines(labelled(Key::multiplayer542, to_string(game.worldSeason)), rewardsOf(game),
                  phrase(Key::phrase_players_now_playing, Key::multiplayer342,
                         labelled(Key::app_name, N0(game.totalPlayers))))};
}

}  // namespace

std::string governmentCaption(int governmentType) {
    // Tested first because this caption is composed here, from a translated name and a plus sign,
    // instead of coming from governmentTypeText.
    if (GovernmentType{governmentType} == GovernmentType::DemocracyPlus) return Key::multiplayer27 + " +";
    return Map::governmentTypeText(governmentType);
}

std::optional<Description> explainOption(const GameState& game) {
    const int option = game.optionInformationType;
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a catalogue added without a case.
    switch (OptionCatalogue{game.optionInformationScreen}) {
        case OptionCatalogue::SpyMissions:
            return explainSpyMission(SpyMission{option});
        case OptionCatalogue::UnitedNationsActions:
            return describeUnitedNationsRequest(option);
        case OptionCatalogue::WarOperations:
            return describeWarOperation(WarOperation{option});
        case OptionCatalogue::WorldMissions:
            return explainWorldMissions();
        case OptionCatalogue::GovernmentTypes:
            return explainGovernment(option);
        case OptionCatalogue::Notifications:
            return explainNotifications();
        case OptionCatalogue::RankingRewards:
            return explainRankingRewards(game);
    }
    // Reached when the stored number matches no catalogue.
    return std::nullopt;
}

}  // namespace taldris
