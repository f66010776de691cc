#include "presentation/player.h"

#include <algorithm>
#include <array>
#include <limits>

#include "presentation/text.h"
#include "presentation/wording.h"

namespace taldris::Player {
namespace {

constexpr Key lowestRating = Key::GAMEDETX459;
constexpr Key plainRating = Key::GAMEDETX460;

struct RatingBand {
    std::int64_t highestPower;
    Key rating;
};

// The higher a key's number, the greater its praise. Two keys serve twice, out of that order.
constexpr auto ratingBands = std::to_array<RatingBand>({
    {0, plainRating},
    {50'000, lowestRating},
    {250'000, plainRating},
    {500'000, Key::GAMEDETX464},
    {1'000'000, Key::GAMEDETX461},
    {2'000'000, Key::GAMEDETX462},
    {10'000'000, Key::GAMEDETX463},
    {50'000'000, Key::GAMEDETX464},
    {100'000'000, Key::GAMEDETX465},
    {250'000'000, Key::GAMEDETX466},
    {500'000'000, Key::GAMEDETX467},
    {std::numeric_limits<std::int64_t>::max(), Key::GAMEDETX468},
});

}  // namespace

std::string GameScoreText(std::int64_t RankTotalPowerX, int LandX, std::int64_t CiviliansX) {
    const bool hasLand = LandX >= 1;
    const bool hasCivilians = CiviliansX >= 1;
    if (hasLand && hasCivilians) return text(plainRating);
    const Key rating = std::ranges::lower_bound(ratingBands, RankTotalPowerX, {}, &RatingBand::highestPower)->rating;
    // The lowest rating is only for a country that lost both.
    return text(rating == lowestRating && (hasLand || hasCivilians) ? plainRating : rating);
}

std::string getContactAllowText(int contactAllow) {
    // "All" agrees with the members or partners that it stands over, so each choice is a phrase of its own.
    const Key all = Key::MULTIPL199;
    const Key members = Key::multiplayer253;
    switch (ContactAllow{contactAllow}) {
        case ContactAllow::Everyone:
            return text(all);
        case ContactAllow::AllianceMembers:
            return phrase(Key::phrase_contact_members, all, members);
        case ContactAllow::Allies:
            return phrase(Key::phrase_contact_allies, all, Key::multiplayer147, "-", Key::ally_partnership);
        case ContactAllow::AllianceMembersAndAllies:
            return phrase(Key::phrase_contact_members_and_allies, all, members, "&", Key::multiplayer147, "-",
                          Key::ally_partnership);
        default:
            return text(Key::none);
    }
}

}  // namespace taldris::Player
