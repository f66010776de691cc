/*
 * Joins the groups of fields from `core/state` into one object by inheritance, so code reaches a
 * field directly as `game.field`, whichever group declares it. The arrays after the struct hold
 * pointers to members, not values: they are constants that serve any `GameState`, and
 * `game.*table[i]` reads or writes the field of that one object. This lets loops and tables work
 * on fields that are declared one by one. Tables of equal length whose fields share their numbers
 * are meant to be walked with one index.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/screen_flags.h"
#include "core/state/account.h"
#include "core/state/alliances.h"
#include "core/state/conflict.h"
#include "core/state/countries.h"
#include "core/state/diplomacy.h"
#include "core/state/economy.h"
#include "core/state/news.h"
#include "core/state/request_statuses.h"

namespace taldris {

// Everything that the game knows, as plain data. Rules take one of these, so they serve the client's `Vek_Handler`,
// a stored report and a country of the practice world alike.
struct GameState : ScreenFlags,
                   ControlFlags,
                   PremiumAccount,
                   Routing,
                   AccountExchange,
                   Notifications,
                   Achievements,
                   Selections,
                   OwnCountry,
                   TargetCountry,
                   SpareCountry,
                   FramedCountry,
                   PlayerCard,
                   Cooldowns,
                   GeneralsAndMissions,
                   ResourcesMarket,
                   WeaponsMarket,
                   TradeAmounts,
                   ResourceTrade,
                   BuildCapacity,
                   TechnologyPrices,
                   Production,
                   DiplomacyLists,
                   DiplomacyAction,
                   ShipmentAllowances,
                   Alliances,
                   AllianceBankList,
                   AllianceActions,
                   PlayerLists,
                   SocialLists,
                   Paging,
                   NewItemCounters,
                   NewsLists,
                   UnitedNationsState,
                   SpyMissionState,
                   BattleState,
                   WarRecords,
                   RequestStatuses {
    // The only fields declared here; the others come from the bases. A name may occur in just one
    // base, because `game.name` would be ambiguous if two had it.
    std::string defaultFont;
    bool isFontLTR = true;

    // Compares the bases in the order they are listed, then the two fields above. Each base needs
    // an `==` of its own, or this one is deleted and comparing two states no longer compiles. A
    // double that holds NaN makes a state unequal even to its own copy.
    bool operator==(const GameState&) const = default;
};

// Names a field, so that a table can say which one it means: `game.*field`.
template <typename T>
using Field = T GameState::*;

// The numbered runs of fields. Number n is element n - 1.
inline constexpr std::array<Field<int>, 10> spyOptions{
    &GameState::spyOption1, &GameState::spyOption2, &GameState::spyOption3, &GameState::spyOption4,
    &GameState::spyOption5, &GameState::spyOption6, &GameState::spyOption7, &GameState::spyOption8,
    &GameState::spyOption9, &GameState::spyOption10};
// Each `&GameState::warOptionN` has the type of a pointer into the base that declares the field,
// and converts to `Field<int>` because that base occurs once and is not virtual.
inline constexpr std::array<Field<int>, 10> warOptions{
    &GameState::warOption1, &GameState::warOption2, &GameState::warOption3, &GameState::warOption4,
    &GameState::warOption5, &GameState::warOption6, &GameState::warOption7, &GameState::warOption8,
    &GameState::warOption9, &GameState::warOption10};
// The length is written out and checked in one direction only. A 31st entry would not compile, but
// a missing one would leave a null pointer at the end, which must not be used with `.*`.
inline constexpr std::array<Field<int>, 30> extraOptions{
    &GameState::extraOption1,  &GameState::extraOption2,  &GameState::extraOption3,  &GameState::extraOption4,
    &GameState::extraOption5,  &GameState::extraOption6,  &GameState::extraOption7,  &GameState::extraOption8,
    &GameState::extraOption9,  &GameState::extraOption10, &GameState::extraOption11, &GameState::extraOption12,
    &GameState::extraOption13, &GameState::extraOption14, &GameState::extraOption15, &GameState::extraOption16,
    &GameState::extraOption17, &GameState::extraOption18, &GameState::extraOption19, &GameState::extraOption20,
    &GameState::extraOption21, &GameState::extraOption22, &GameState::extraOption23, &GameState::extraOption24,
    &GameState::extraOption25, &GameState::extraOption26, &GameState::extraOption27, &GameState::extraOption28,
    &GameState::extraOption29, &GameState::extraOption30};
// `game.*notificationTypes[6]` is `notificationType7`. An index taken from outside needs a check
// against `size()` first, as `[]` makes none.
inline constexpr std::array<Field<int>, 7> notificationTypes{
    &GameState::notificationType1, &GameState::notificationType2, &GameState::notificationType3,
    &GameState::notificationType4, &GameState::notificationType5, &GameState::notificationType6,
    &GameState::notificationType7};
// Differs from the base `Achievements` only in its first letter: that is the type which holds
// fields, this the table which points to them. Being `inline`, the table is one object for the
// whole program, however many files include it.
inline constexpr std::array<Field<int>, 10> achievements{
    &GameState::achievement1, &GameState::achievement2, &GameState::achievement3, &GameState::achievement4,
    &GameState::achievement5, &GameState::achievement6, &GameState::achievement7, &GameState::achievement8,
    &GameState::achievement9, &GameState::achievement10};
// Entry i here and entry i of `coolDownTimes` have the same number: index 4 gives `coolDownType5`
// and `coolDownTime5`. A new pair must be added to both tables at the same position, as nothing
// compares their lengths.
inline constexpr std::array<Field<int>, 26> coolDownTypes{
    &GameState::coolDownType1,  &GameState::coolDownType2,  &GameState::coolDownType3,  &GameState::coolDownType4,
    &GameState::coolDownType5,  &GameState::coolDownType6,  &GameState::coolDownType7,  &GameState::coolDownType8,
    &GameState::coolDownType9,  &GameState::coolDownType10, &GameState::coolDownType11, &GameState::coolDownType12,
    &GameState::coolDownType13, &GameState::coolDownType14, &GameState::coolDownType15, &GameState::coolDownType16,
    &GameState::coolDownType17, &GameState::coolDownType18, &GameState::coolDownType19, &GameState::coolDownType20,
    &GameState::coolDownType21, &GameState::coolDownType22, &GameState::coolDownType23, &GameState::coolDownType24,
    &GameState::coolDownType25, &GameState::coolDownType26};
// A table of its own because these fields have 64 bits: a pointer to such a member does not
// convert to `Field<int>`. Code that handles both through one function has to be a template.
inline constexpr std::array<Field<std::int64_t>, 26> coolDownTimes{
    &GameState::coolDownTime1,  &GameState::coolDownTime2,  &GameState::coolDownTime3,  &GameState::coolDownTime4,
    &GameState::coolDownTime5,  &GameState::coolDownTime6,  &GameState::coolDownTime7,  &GameState::coolDownTime8,
    &GameState::coolDownTime9,  &GameState::coolDownTime10, &GameState::coolDownTime11, &GameState::coolDownTime12,
    &GameState::coolDownTime13, &GameState::coolDownTime14, &GameState::coolDownTime15, &GameState::coolDownTime16,
    &GameState::coolDownTime17, &GameState::coolDownTime18, &GameState::coolDownTime19, &GameState::coolDownTime20,
    &GameState::coolDownTime21, &GameState::coolDownTime22, &GameState::coolDownTime23, &GameState::coolDownTime24,
    &GameState::coolDownTime25, &GameState::coolDownTime26};
// The number stands before the final X, so index 0 is `resolutionType1X`. Its counterpart at the
// same index of the next table is `resolutionType1Y`.
inline constexpr std::array<Field<int>, 10> resolutionTypesX{
    &GameState::resolutionType1X, &GameState::resolutionType2X, &GameState::resolutionType3X,
    &GameState::resolutionType4X, &GameState::resolutionType5X, &GameState::resolutionType6X,
    &GameState::resolutionType7X, &GameState::resolutionType8X, &GameState::resolutionType9X,
    &GameState::resolutionType10X};
// Has the same type as the table for X, so the compiler does not notice when the two are exchanged
// in a call.
inline constexpr std::array<Field<int>, 10> resolutionTypesY{
    &GameState::resolutionType1Y, &GameState::resolutionType2Y, &GameState::resolutionType3Y,
    &GameState::resolutionType4Y, &GameState::resolutionType5Y, &GameState::resolutionType6Y,
    &GameState::resolutionType7Y, &GameState::resolutionType8Y, &GameState::resolutionType9Y,
    &GameState::resolutionType10Y};
// The order is what gives an entry its number. Sorting the names as text would put
// `missionStatus10` right after `missionStatus1` and shift the ones behind it.
inline constexpr std::array<Field<int>, 12> missionStatuses{
    &GameState::missionStatus1, &GameState::missionStatus2,  &GameState::missionStatus3,  &GameState::missionStatus4,
    &GameState::missionStatus5, &GameState::missionStatus6,  &GameState::missionStatus7,  &GameState::missionStatus8,
    &GameState::missionStatus9, &GameState::missionStatus10, &GameState::missionStatus11, &GameState::missionStatus12};
// Runs parallel to `missionStatuses`: index 11 is number 12 in both.
inline constexpr std::array<Field<int>, 12> missionSuccessRates{
    &GameState::missionSuccessRate1,  &GameState::missionSuccessRate2,  &GameState::missionSuccessRate3,
    &GameState::missionSuccessRate4,  &GameState::missionSuccessRate5,  &GameState::missionSuccessRate6,
    &GameState::missionSuccessRate7,  &GameState::missionSuccessRate8,  &GameState::missionSuccessRate9,
    &GameState::missionSuccessRate10, &GameState::missionSuccessRate11, &GameState::missionSuccessRate12};

}  // namespace taldris
