#pragma once

#include <span>
#include <string>
#include <string_view>

#include "presentation/key.h"

// The alliances that the practice world founds for its computer countries, as far as a player reads them.
namespace taldris::Alliance {

struct ComputerAllianceText {
    std::string_view name;
    // What the world stores and sends, so that its data and the wire stay the same in every language.
    std::string_view description;
    // The same in the player's language.
    Key translated;
};

std::span<const ComputerAllianceText> computerAllianceTexts();

// The English description that the world gives the computer alliance of that name; empty for another name.
std::string_view computerAllianceDescription(std::string_view name);

// The English description that the world gives an alliance that a player founds.
std::string_view foundingDescription();

// An alliance's description in the player's language where it is the one that the world gave it, and else as its
// leader wrote it.
std::string shownDescription(std::string_view allianceName, const std::string& description);

}  // namespace taldris::Alliance
