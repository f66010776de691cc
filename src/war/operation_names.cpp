/*
 * Maps each operation of the war room to the text keys of its name and composes the string on
 * request.
 */
#include "war/operation_names.h"

#include "presentation/news/sentence.h"

namespace taldris {
namespace {

using enum WarOperation;

// "Nuclear - Civilians"
News::Sentence launch(Key warhead, Key aim) {
    return {warhead, " - ", aim};
}

// Holds keys rather than finished text, so a name is composed anew at each call. An operation
// added to the table in operations.cpp needs an entry here too, or the picker shows its row
// without a name. The five missile operations join a warhead and an aim, while the others have one
// key each.
const std::map<WarOperation, News::Sentence> names{
    {BorderSkirmish, {Key::multiplayer389}},
    {TotalWar, {Key::multiplayer388}},
    {ArtilleryBarrage, {Key::war_type10}},
    {SeekAndDestroy, {Key::war_type11}},
    {NavalAttack, {Key::war_type4}},
    {DeepSeaAttack, {Key::war_type6}},
    {Blackjack, {Key::war_type7}},
    {StealthAttack, {Key::GAMEDETX507}},
    {StormAtSea, {Key::GAMEDETX513}},
    {CyberAttack, {Key::new_update3}},
    {WeatherControl, {Key::GAMEDETX586}},
    {BombWarheadPrograms, {Key::GAMEDETX267}},
    {SwarmUAV, {Key::GAMEUPDATE1027}},
    {FightRebels, {Key::GAMEDETX500}},
    {BombMilitary, {Key::GAMEDETX262}},
    {BombIndustry, {Key::GAMEDETX258}},
    {BombCivilians, {Key::GAMEDETX251}},
    {ConventionalMissiles, launch(Key::warhead_type1, Key::new_update13)},
    {ChemicalMissiles, launch(Key::chemical, Key::GAMEDETX2)},
    {BiologicalMissiles, launch(Key::biological, Key::GAMEDETX2)},
    {NuclearMissiles, launch(Key::warhead_type2, Key::GAMEDETX2)},
    {MissilesOnTroops, launch(Key::warhead_type1, Key::new_update1)},
};

}  // namespace

std::string operationName(WarOperation operation) {
    return News::compose(names, operation);
}

}  // namespace taldris
