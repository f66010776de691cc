#pragma once

#include <array>

#include "core/code_of.h"
#include "core/game_state.h"
#include "core/table_rows.h"
#include "presentation/key.h"

namespace taldris {

// What two countries can agree on. `All` only filters a list, or cancels everything.
enum class PartnershipKind { All = 1, Trade, Research, NoSpying, UnitedNations, Friendship, Allies };

// The values of `offerTypeSelect`: the form that the kind of an offer is being chosen for.
enum class OfferAudience { OnePlayer = 1, AllMembers = 2 };

struct PartnershipInfo {
    PartnershipKind kind;
    const char* stem;
    const char* rowKey;       // its flag in a row of the partners list
    const char* relationKey;  // its flag in another player's load

    int TblPartners::*held;
    Field<int> selected;  // its flag in the partnership that is being changed
    Field<int> count;     // how many such partners the own country has

    Key name;       // "Trade"
    Key offerName;  // "Trade Partnership"
    Key proposal;   // "proposes a trade partnership."
    Key propose;    // "Offer a Trade Partnership"
    Key cancel;     // "End the Trade Partnership"
    Key listed;     // "for Trade", among the kinds that a partner holds
    const char* offerSprite;
    const char* sprite;
};

inline constexpr auto partnershipKinds = std::to_array<PartnershipInfo>({
    {PartnershipKind::Trade, "Trade", "tradePartners", "areTradePartners", &TblPartners::mTradePartners,
     &GameState::tradePartners, &GameState::tradePartnersX, Key::multiplayer128, Key::multiplayer193,
     Key::multiplayer135, Key::multiplayer148, Key::multiplayer154, Key::partnership_listed_trade, "offer_trade",
     "relations_trade"},
    {PartnershipKind::Research, "Research", "researchPartners", "areResearchPartners", &TblPartners::mResearchPartners,
     &GameState::researchPartners, &GameState::researchPartnersX, Key::multiplayer129, Key::multiplayer194,
     Key::multiplayer136, Key::multiplayer149, Key::multiplayer155, Key::partnership_listed_research, "offer_research",
     "relations_research"},
    {PartnershipKind::NoSpying, "NoSpying", "noSpyPartners", "areNoSpyPartners", &TblPartners::mNoSpyPartners,
     &GameState::noSpyPartners, &GameState::noSpyPartnersX, Key::multiplayer130, Key::multiplayer195,
     Key::multiplayer137, Key::multiplayer150, Key::multiplayer156, Key::partnership_listed_no_spying, "offer_no_spy",
     "relations_no_spy"},
    {PartnershipKind::UnitedNations, "UnitedNations", "unPartners", "areUNPartners", &TblPartners::mUNPartners,
     &GameState::unPartners, &GameState::unPartnersX, Key::multiplayer131, Key::multiplayer196, Key::multiplayer138,
     Key::multiplayer151, Key::multiplayer157, Key::partnership_listed_united_nations, "offer_united_nations",
     "relations_united_nations"},
    {PartnershipKind::Friendship, "Friendship", "friendship", "areFriendship", &TblPartners::mFriendship,
     &GameState::friendship, &GameState::friendshipX, Key::multiplayer132, Key::multiplayer197, Key::multiplayer139,
     Key::multiplayer152, Key::multiplayer158, Key::partnership_listed_friendship, "offer_friendship",
     "relations_friendship"},
    {PartnershipKind::Allies, "Allies", "allies", "areAllies", &TblPartners::mAllies, &GameState::allies,
     &GameState::alliesX, Key::ally_partnership, Key::multiplayer198, Key::multiplayer140, Key::multiplayer153,
     Key::multiplayer159, Key::partnership_listed_allies, "offer_alliance", "relations_alliance"},
});

// Null for `All`, and for a number that is no kind.
constexpr const PartnershipInfo* findPartnership(int kind) {
    for (const PartnershipInfo& info : partnershipKinds) {
        if (codeOf(info.kind) == kind) return &info;
    }
    return nullptr;
}

}  // namespace taldris
