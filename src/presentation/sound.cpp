/*
 * Finds the sound file for an event. Screens, United Nations events and relations are looked up in
 * the tables here, with a fallback for codes that a table lacks, while war and spy sounds are
 * taken from the cues of `cues.h`. Each lookup of a file name also stores its result in the shared
 * `getSoundFile`, so the next lookup of whatever kind replaces it. `GetDiplomacySound` differs: it
 * gives a code, which `GetRelationsSoundByOP` then turns into a name.
 */
#include "presentation/sound.h"

#include <map>

#include "presentation/cues.h"

namespace taldris::Sound {
namespace {

// Besides being a fallback, this is how `OtherSound::NewsRoom` gets its sound: that code is
// deliberately resolved without an entry in `otherSounds`.
constexpr std::string_view newsRoom = "newsroom.ogg";
constexpr int highestSpyDraw = 1000;

// The names are views of string literals, so they stay valid for the whole run and can be returned
// and stored without a copy. The maps are filled at program start, so no other static initializer
// should depend on a lookup.
const std::map<OtherSound, std::string_view> otherSounds{
    {OtherSound::GameStart, "gamestart.ogg"},
    {OtherSound::GameWon, "gamewin.ogg"},
    {OtherSound::GameLost, "gamelost.ogg"},
    {OtherSound::NewPlayer, "gameenter.ogg"},
    {OtherSound::UnitedNations, "unitednations.ogg"},
    {OtherSound::Click, "click.ogg"},
    {OtherSound::SmallTrade, "buysell.ogg"},
    {OtherSound::LargeTrade, "buysellmany.ogg"},
    {OtherSound::WarRoom, "warroom.ogg"},
    {OtherSound::Gift, "gotgifts.ogg"},
    {OtherSound::Options, "search.ogg"},
    {OtherSound::SpyCenter, "spyroom.ogg"},
    {OtherSound::Home, "waitsound1.ogg"},
    {OtherSound::AllianceCreation, "waitsound2.ogg"},
    {OtherSound::Waiting4, "waitsound4.ogg"},
    {OtherSound::Resources, "resources.ogg"},
    {OtherSound::HallOfFame, "z_achievements.ogg"},
    {OtherSound::Alliances, "z_alliances.ogg"},
    {OtherSound::BuildWeapons, "z_build_weapons.ogg"},
    {OtherSound::Diplomacy, "z_diplomacy.ogg"},
    {OtherSound::Factories, "z_factories.ogg"},
    {OtherSound::Rankings, "z_rank_power.ogg"},
    {OtherSound::LandSearch, "z_resources.ogg"},
    {OtherSound::Technology, "z_technology.ogg"},
    {OtherSound::PlayerCard, "z_view_player.ogg"},
    {OtherSound::WeaponsMarket, "z_weapons_market.ogg"},
    {OtherSound::RigElections, "z_spy_rig_elections.ogg"},
    {OtherSound::SpyUav, "z_spy_uav.ogg"},
    {OtherSound::AllianceInformation, "z_alliance_information.ogg"},
    {OtherSound::Message, "z_message.ogg"},
    {OtherSound::JointAttacks, "z_alliance_joint.ogg"},
    {OtherSound::OffersAndPartners, "z_offers_partners.ogg"},
    {OtherSound::AllianceBank, "z_alliance_bank.ogg"},
    {OtherSound::Shipments, "z_shipments.ogg"},
    {OtherSound::MessageForm, "waitsound5.ogg"},
    {OtherSound::AllianceMembers, "waitsound6.ogg"},
    {OtherSound::Elections, "waitsound7.ogg"},
    {OtherSound::Waiting8, "waitsound8.ogg"},
    {OtherSound::Friends, "waitsound9.ogg"},
    {OtherSound::Waiting10, "waitsound10.ogg"},
    {OtherSound::UnitedNationsVotes, "waitsound11.ogg"},
    {OtherSound::Waiting12, "waitsound12.ogg"},
    {OtherSound::JoinForm, "waitsound13.ogg"},
    {OtherSound::WorldMissions, "waitsound14.ogg"},
    {OtherSound::Economy, "waitsound15.ogg"},
    {OtherSound::Waiting16, "waitsound16.ogg"},
    {OtherSound::Waiting17, "waitsound17.ogg"},
};

// `Speech` has no entry and gets its file from the fallback in `getUNSoundByOP`. A won vote shares
// its file with the start of a game.
const std::map<UnitedNationsSound, std::string_view> unitedNationsSounds{
    {UnitedNationsSound::VoteWon, "gamestart.ogg"},
    {UnitedNationsSound::VoteLost, "un_vote_lost.ogg"},
    {UnitedNationsSound::VoteOpen, "un_waiting.ogg"},
    {UnitedNationsSound::Entrance, "un_enter.ogg"},
};

// Covers all the values of `RelationsSound`, so the fallback is heard only for a number outside
// the enum that was cast to it.
const std::map<RelationsSound, std::string_view> relationsSounds{
    {RelationsSound::StateOfWar, "nrstateofwar.ogg"},
    {RelationsSound::ImproveRelations, "nrimproverelations.ogg"},
    {RelationsSound::SignPeaceTreaty, "nrsignpeacetreaty.ogg"},
    {RelationsSound::BreakPeaceTreaty, "nrbreakpeacetreaty.ogg"},
    {RelationsSound::SignAlliance, "nrsignalliance.ogg"},
    {RelationsSound::BreakAlliance, "nrbreakalliance.ogg"},
    {RelationsSound::SendMoney, "nrsendmoney.ogg"},
    {RelationsSound::SourRelations, "nrsourrelations.ogg"},
    {RelationsSound::CeaseFire, "nrceasefire.ogg"},
    {RelationsSound::CeaseFireRefused, "nrceasefireno.ogg"},
    {RelationsSound::ThreatHeeded, "nrthreataction.ogg"},
    {RelationsSound::ThreatDefied, "nrthreatactionno.ogg"},
    {RelationsSound::International, "nrinternational.ogg"},
    {RelationsSound::MoveForces, "moveforces.ogg"},
    {RelationsSound::BringForces, "bringforces.ogg"},
    {RelationsSound::AgreeToHelp, "nragreetohelp.ogg"},
    {RelationsSound::Independence, "nrindependence.ogg"},
    {RelationsSound::RebuildCountry, "nrrebuildcountry.ogg"},
};

// The code and the table's key must be of the same type, so a code cannot be looked up in another
// enum's table. `contains` is asked first because `at` throws for a missing key.
template <typename Code>
std::string_view lookUp(const std::map<Code, std::string_view>& table, Code code, std::string_view fallback) {
    return table.contains(code) ? table.at(code) : fallback;
}

}  // namespace

// The assignment yields the stored name and the return copies that view, so a caller's result
// stays the same when a later lookup overwrites `getSoundFile`.
std::string_view GetOthersSoundByOP(OtherSound sound) {
    return getSoundFile = lookUp(otherSounds, sound, newsRoom);
}

std::string_view GetWarSoundByOP(WarOperation operation, int WarWin) {
    return getSoundFile = warCue(operation, WarWin).sound;
}

// Where a result has more than one sound, asking again may give another name. To use the same one
// twice, keep the returned name instead of repeating the call.
std::string_view getSpySoundByOP(SpyResult result) {
    return getSoundFile = spyCue(result, highestSpyDraw).sound;
}

std::string_view getUNSoundByOP(UnitedNationsSound sound) {
    return getSoundFile = lookUp(unitedNationsSounds, sound, "un_speak.ogg");
}

std::string_view GetRelationsSoundByOP(RelationsSound sound) {
    return getSoundFile = lookUp(relationsSounds, sound, newsRoom);
}

// Leaves `getSoundFile` untouched, so the name stored there still belongs to an earlier lookup
// until the returned code has gone through `GetRelationsSoundByOP`.
RelationsSound GetDiplomacySound(int relationsSelected, int opCeaseFireData, int opThreatenData) {
    return relationsCue(relationsSelected, opCeaseFireData, opThreatenData).sound;
}

}  // namespace taldris::Sound
