/*
 * Works out how much of a stock one shipment may carry, notes those caps in the game state for the
 * screens to read, and decides whether a prepared shipment may leave. Types are turned into pairs
 * of stock and cap fields by one lookup, and money is handled apart from it.
 */
#include "diplomacy/shipment_rules.h"

#include "core/units.h"
#include "screens/base/refusal.h"

namespace taldris::Shipping {
namespace {

constexpr int lotSize = 100;
constexpr int shareOfLot = 2;

struct Goods {
    Field<int> stock;
    Field<int> cap;
};

// Money is not among them.
std::optional<Goods> findGoods(int type) {
    if (type < 1) return std::nullopt;
    if (const ResourceInfo* resource = findResource(type)) return Goods{resource->stock, resource->canSend};
    // Weapon numbers continue after the resources, so type 16 becomes weapon 1 and type 28 becomes
    // weapon 13.
    if (const UnitInfo* weapon = findWeapon(type - lastResourceType)) return Goods{weapon->count, weapon->canSend};
    return std::nullopt;
}

}  // namespace

int capOf(const GameState& country, int type) {
    // Goods go by full lots, while the share of money is rounded last: 150 gives 2 of the one and 3 of the other.
    if (type == moneyType) return country.MoneyX >= lotSize ? saturate(country.MoneyX / lotSize * shareOfLot) : 0;
    const auto goods = findGoods(type);
    // Dividing before multiplying drops the incomplete lot: 1234 gives 12 lots and a cap of 24,
    // and 99 gives 0. A negative stock counts as 0.
    return goods ? std::max(country.*goods->stock, 0) / lotSize * shareOfLot : 0;
}

void checkWhatCanSend(GameState& game) {
    game.canSendMoneyX = capOf(game, moneyType);
    // The lookup is dereferenced directly, so each number from 1 to lastWeaponType must have goods
    // behind it.
    for (int type = 1; type <= lastWeaponType; ++type) game.*findGoods(type)->cap = capOf(game, type);
}

int notedCap(const GameState& game, int type) {
    if (type == moneyType) return game.canSendMoneyX;
    const auto goods = findGoods(type);
    return goods ? game.*goods->cap : 0;
}

void addGoods(GameState& country, int type, int quantity) {
    if (type == moneyType) country.MoneyX += quantity;
    if (const auto goods = findGoods(type)) addTo(country.*goods->stock, quantity);
}

std::optional<Message> findRefusal(const GameState& game) {
    // The order sets which reason is given when several apply: missing choices come before the
    // conditions on the countries.
    return firstRefusal({
        {game.shipmentType < 1, Message::NoShipmentTypeChosen},
        {game.shipmentQuantity == 0, Message::NoShipmentQuantityChosen},
        {game.shipmentCountryID == 0, Message::NoPlayerChosen},
        {game.areAlliesZ == 0, Message::NotAllies},
        {game.TroopsX < Constants::shipmentTroops, Message::NeedsShipmentEscort},
        {game.LandX < Constants::minimumLandNeedToActive, Message::NotEnoughLand},
        {game.connectedNotAllowDiplomacyZ >= 1, Message::ConnectedAccounts},
        {game.shipmentCountryID == game.uID, Message::CannotTargetYourself},
    });
}

}  // namespace taldris::Shipping
