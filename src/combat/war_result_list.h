#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "combat/war_result.h"

namespace taldris::combat {

// A war result in the form that the server stores and other players' clients read: 145 values in a fixed order.
// A new list is all zeros.
class WarResultList {
public:
    static constexpr std::size_t length = 145;

    struct Figure {
        int WarResult::*name;
        std::int64_t value;
    };

    // Puts each figure into its position, narrowed as that position demands.
    void write(std::initializer_list<Figure> figures);

    WarResult result(std::string capitalName) const;
    std::string seal(const std::string& capitalName, const MCrypt& cipher) const;

private:
    std::array<std::int64_t, length> values_{};
};

}  // namespace taldris::combat
