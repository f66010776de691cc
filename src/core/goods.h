#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "core/units.h"

namespace taldris {

// A resource or a weapon, as a market sees it.
struct Goods {
    int number = 0;  // the resource number or the market number
    std::string_view stem;
    double basePrice = 0;
    Field<int> owned = nullptr;
    Field<std::int64_t> marketStock = nullptr;
    Field<double> price = nullptr, priceChange = nullptr;
};

// In the order of `resources`.
inline constexpr auto resourceGoods = [] {
    std::array<Goods, resources.size()> all;
    std::ranges::transform(resources, all.begin(), [](const ResourceInfo& r) {
        return Goods{r.number(), r.stem, r.basePrice, r.stock, r.marketStock, r.price, r.priceChange};
    });
    return all;
}();

inline constexpr auto weaponGoods = [] {
    std::array<Goods, weapons.size()> all;
    std::ranges::transform(weapons, all.begin(), [](const UnitInfo& w) {
        return Goods{w.marketNumber(), w.stem, w.basePrice, w.count, w.marketStock, w.price, w.priceChange};
    });
    return all;
}();

// Null when the market has nothing of that number.
constexpr const Goods* findGoods(std::span<const Goods> market, int number) {
    const auto found = std::ranges::find(market, number, &Goods::number);
    return found == market.end() ? nullptr : &*found;
}

}  // namespace taldris
