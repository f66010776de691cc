#pragma once

#include "core/reply_keys.h"

// The keys under which the server sends a country, in the order of its replies. Reading a reply and writing one walk
// the same tables (`readKeys`, `forEachKey`). A key has the same name whichever block it fills.
namespace taldris {

enum class CountrySide { Own, Target };  // the fields with suffix X, and those with suffix Y

// The 86 keys from "playerID" to "rRareMinerals", with which every load of a country is built.
ReplyKeys countryBlockKeys(CountrySide side);
// "fWood" to "fRareMinerals".
ReplyKeys factoryKeys(CountrySide side);
// "eWood" to "eRareMinerals", of the own country.
ReplyKeys depositKeys();
// "coolDownType1" to "coolDownType26", then "coolDownTime1" to "coolDownTime26".
ReplyKeys cooldownKeys();

// All 229 keys of the own-country load.
const ReplyKeys& ownCountryKeys();

// The three replies that carry a whole target. They differ only in the flags that they bring.
enum class TargetLoad { ChosenPlayer, RandomForWar, RandomForSpying };
const ReplyKeys& targetKeys(TargetLoad load);

// Fills the target block and makes its country the loaded target. No flag and no general of an earlier target stays:
// what the reply does not carry becomes 0. `targetSelection` is the caller's to set.
void readWholeTarget(GameState& state, const JsonValue& payload, TargetLoad load);

}  // namespace taldris
