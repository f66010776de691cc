/*
 * Looks up names and sprite names in three constant tables, for resources, units on the market and
 * units being built. Every function goes through `lookOf`, which takes a number from 1 and gives
 * the table's row or a general fallback row, so no number reads outside a table. A row's position
 * is its number, so a row put in or moved changes what every later number shows.
 */
#include "presentation/map_goods.h"

#include <array>
#include <string_view>

#include "presentation/text.h"
#include "presentation/wording.h"

namespace taldris::Map {
namespace {

// One row serves the resource and its factory, so both are found by the same number.
struct ResourceLook {
    Key name;
    std::string_view icon;
    std::string_view factoryIcon;
};

// By resource id, from 1.
constexpr auto resourceLooks = std::to_array<ResourceLook>({
    {Key::resource_type1, "icon_resource_wood", "icon_factory_wood"},
    {Key::resource_type2, "icon_resource_coal", "icon_factory_coal"},
    {Key::resource_type3, "icon_resource_iron", "icon_factory_iron"},
    {Key::resource_type4, "icon_resource_copper", "icon_factory_copper"},
    {Key::resource_type5, "icon_resource_aluminium", "icon_factory_aluminium"},
    {Key::resource_type6, "icon_resource_silver", "icon_factory_silver"},
    {Key::resource_type7, "icon_resource_titanium", "icon_factory_titanium"},
    {Key::resource_type8, "icon_resource_gold", "icon_factory_gold"},
    {Key::resource_type9, "icon_resource_platinum", "icon_factory_platinum"},
    {Key::resource_type10, "icon_resource_gas", "icon_factory_gas"},
    {Key::resource_type11, "icon_resource_petroleum", "icon_factory_petroleum"},
    {Key::resource_type12, "icon_resource_gems", "icon_factory_gems"},
    {Key::resource_type13, "icon_resource_diamonds", "icon_factory_diamonds"},
    {Key::resource_type14, "icon_resource_uranium", "icon_factory_uranium"},
    {Key::resource_type15, "icon_resource_rare_minerals", "icon_factory_rare_minerals"},
});
// Stands for resources in general: its name is a general word and its icons are the plural ones.
constexpr ResourceLook anyResource{Key::resource1, "icons_resources", "icons_factories"};

// Shared by the market and build tables, whose numbers differ by one because troops open the build
// table: tanks are 2 on the market and 3 in building.
struct UnitLook {
    Key name;
    std::string_view picture;
};

// By market number, from 1.
constexpr auto marketLooks = std::to_array<UnitLook>({
    {Key::GAMEDETX576, "u_apcs"},
    {Key::GAMEDETX659, "u_tanks"},
    {Key::GAMEDETX578, "u_robots"},
    {Key::antiair, "u_antiair"},
    {Key::GAMEDETX57, "u_artillery"},
    {Key::GAMEDETX58, "u_jets"},
    {Key::GAMEDETX59, "u_helicopters"},
    {Key::GAMEDETX580, "u_uavs"},
    {Key::GAMEDETX60, "u_ships"},
    {Key::GAMEDETX61, "u_submarines"},
    {Key::GAMEDETX582, "u_aircraftcarriers"},
    {Key::GAMEDETX62, "u_ballistic"},
    {Key::GAMEDETX63, "u_antiballistic"},
});

// By build number, from 1.
constexpr auto buildLooks = std::to_array<UnitLook>({
    {Key::GAMEDETX24, "icon_factory_troops"},
    {Key::GAMEDETX576, "icon_factory_apcs"},
    {Key::GAMEDETX659, "icon_factory_tanks"},
    {Key::GAMEDETX578, "icon_factory_robots"},
    {Key::GAMEDETX660, "icon_factory_antiair"},
    {Key::GAMEDETX57, "icon_factory_artillery"},
    {Key::GAMEDETX662, "icon_factory_jets"},
    {Key::GAMEDETX661, "icon_factory_helicopters"},
    {Key::GAMEDETX580, "icon_factory_uavs"},
    {Key::GAMEDETX663, "icon_factory_ships"},
    {Key::GAMEDETX664, "icon_factory_submarines"},
    {Key::GAMEDETX582, "icon_factory_aircraftcarriers"},
    {Key::ballistic, "icon_factory_ballisticmissiles"},
    {Key::antiballistic, "icon_factory_antiballisticmissiles"},
});
constexpr UnitLook anyUnit{Key::GAMEDETX48, "m_buyweapons"};  // "Type"

// The result refers to the table or to `fallback` itself, so both must outlive its use; the
// constants here do. `std::ssize` is signed, which keeps the comparison with a negative number
// right.
template <typename Look, std::size_t size>
const Look& lookOf(int number, const std::array<Look, size>& looks, const Look& fallback) {
    return number >= 1 && number <= std::ssize(looks) ? looks[number - 1] : fallback;
}

}  // namespace

std::string factoryTypeText(int factoryType) {
    return text(factoryTypeKey(factoryType));
}

// Gives the key instead of the text, for a caller that builds a phrase or picks the language
// later.
Key factoryTypeKey(int factoryType) {
    return lookOf(factoryType, resourceLooks, anyResource).name;
}

std::string resourceImage(int factoryType) {
    return std::string(lookOf(factoryType, resourceLooks, anyResource).icon);
}

std::string factoryImage(int factoryType) {
    return std::string(lookOf(factoryType, resourceLooks, anyResource).factoryIcon);
}

// Takes a market number. A build number passed here would show the next unit in the list.
std::string weaponTypeText(int weaponType) {
    return text(lookOf(weaponType, marketLooks, anyUnit).name);
}

std::string weaponImage(int weaponType) {
    return std::string(lookOf(weaponType, marketLooks, anyUnit).picture);
}

// Number 3 gives the build phrase around the name for tanks, while 1 gives the troops' text as it
// stands.
std::string weaponBuildTypeText(int weaponType) {
    const std::string& name = text(lookOf(weaponType, buildLooks, anyUnit).name);
    // "Build Tanks". Troops come first, and their text has a verb of its own.
    const bool isWeapon = weaponType > 1 && weaponType <= std::ssize(buildLooks);
    // The upper bound matters as much as the lower: 15 has already fallen back to the general
    // word, which must not be put into the build phrase.
    return isWeapon ? phrase(Key::phrase_build_weapon, Key::resource46, name) : name;
}

std::string weaponBuildImage(int weaponType) {
    return std::string(lookOf(weaponType, buildLooks, anyUnit).picture);
}

}  // namespace taldris::Map
