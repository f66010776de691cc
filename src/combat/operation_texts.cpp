/*
 * Turns the number of a war operation into the words and the sprite that the player sees. A lookup
 * in one table serves both, and a number that the table lacks gets a fallback entry, so callers
 * need no check of their own. The table is built once and only read, while the words are put
 * together when they are asked for.
 */
#include "combat/operation_texts.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/code_of.h"
#include "core/war_operation.h"
#include "presentation/text.h"
#include "presentation/wording.h"

namespace taldris::War {
namespace {

using enum WarOperation;

struct Appearance {
    WarOperation operation;
    Phrase name;
    std::string_view sprite = "icon_war";
};

// "Missile Attack Nuclear Warhead", the warhead in its word for inside a name (French "ogive nucléaire")
Phrase missileAttack(Key warhead) {
    // The key is captured by value because the phrase is put together later, when the name is
    // called, after this function has returned.
    return [warhead] {
        return phrase(Key::phrase_missile_attack, Key::game_instructions289, Key::attack_window, warhead,
                      Key::attack_results7);
    };
}

// "Artillery Barrage Attack"
Phrase namedAttack(Key kind) {
    return [kind] { return phrase(Key::phrase_named_attack, kind, Key::attack_window); };
}

// It also serves `None`, which has no row of its own in the table.
const Appearance unknown{None, Key::no_operation};

const std::vector<Appearance> appearances{
    {ConventionalMissiles, missileAttack(Key::warhead_word_conventional), "war5"},
    {ChemicalMissiles, missileAttack(Key::warhead_word_chemical), "war6"},
    {BiologicalMissiles, missileAttack(Key::warhead_word_biological), "war7"},
    {NuclearMissiles, missileAttack(Key::warhead_word_nuclear), "war9"},
    {MissilesOnTroops, Key::new_update1, "war10"},
    {TotalWar, Key::multiplayer388, "war102"},
    {BorderSkirmish, Key::multiplayer389, "war101"},
    {BombMilitary, Key::GAMEDETX262, "war103"},
    {BombIndustry, Key::GAMEDETX258, "war104"},
    {BombCivilians, Key::GAMEDETX251, "war105"},
    {BombWarheadPrograms, Key::GAMEDETX267, "war106"},
    {ArtilleryBarrage, namedAttack(Key::war_type10), "war108"},
    {SeekAndDestroy, namedAttack(Key::war_type11), "war109"},
    {NavalAttack, Key::war_type4, "war110"},
    {DeepSeaAttack, namedAttack(Key::war_type6), "war111"},
    {Blackjack, namedAttack(Key::war_type7), "war112"},
    {CyberAttack, Key::new_update3, "war113"},
    {FightRebels, Key::GAMEDETX500, "war_attack_rebels"},
    {StealthAttack, Key::GAMEDETX507, "war_stealth_attack"},
    {StormAtSea, Key::GAMEDETX513, "war_storm__at_sea"},
    {CommandoAttack, Key::GAMEDETX519, "war_commando_attack"},
    {WeatherControl, Key::GAMEDETX586, "war130"},
    {DeployToBorder, Key::GAMEDETX291},
    {DeployInvasionForce, Key::GAMEDETX287},
    {WithdrawForces, Key::GAMEDETX299},
    {DeployArmor, Key::GAMEDETX678},
    {DeployArtillery, Key::GAMEDETX679},
    {DeployAirForce, Key::GAMEDETX680},
    {DeployNavy, Key::GAMEDETX681},
    {DeployMissiles, Key::GAMEDETX682},
    {Maneuvers, Key::GAMEDETX730},
    {LiftBlockade, Key::GAMEDETX723},
};

const Appearance& appearanceOf(int code) {
    // Any int can be turned into a `WarOperation` here, so an odd code merely finds no row. Both
    // branches below are lvalues, hence the reference is to the table entry or to `unknown`
    // itself, not to a copy.
    const auto found = std::ranges::find(appearances, WarOperation{code}, &Appearance::operation);
    return found == appearances.end() ? unknown : *found;
}

}  // namespace

std::string warOperationType(int selectedMission) {
    return appearanceOf(selectedMission).name();
}

std::string warOperationRow(int selectedMission) {
    const Appearance& appearance = appearanceOf(selectedMission);
    // The address tells the fallback apart, which works only while `appearanceOf` returns a
    // reference.
    return &appearance == &unknown ? text(Key::no_operation_row) : appearance.name();
}

std::string CheckWarImage(int selectedMission) {
    return std::string(appearanceOf(selectedMission).sprite);
}

std::string sendWarImage(int windowType) {
    // Window 2 gives "war5" from the row of `ConventionalMissiles`; any other window gives
    // "war102".
    constexpr int missileWindow = 2;
    return CheckWarImage(codeOf(windowType == missileWindow ? ConventionalMissiles : TotalWar));
}

}  // namespace taldris::War
