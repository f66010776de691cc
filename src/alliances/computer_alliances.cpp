/*
 * Keeps the names and English descriptions of the computer alliances in one compile-time table,
 * and turns a stored description into the text a player reads. A text given by the world is
 * recognised by comparing whole strings, and only then replaced by its translation. If an English
 * text here changes, descriptions stored with the old wording no longer match and are shown as
 * they stand.
 */
#include "alliances/computer_alliances.h"

#include <algorithm>
#include <array>

#include "presentation/text.h"

namespace taldris::Alliance {
namespace {

// Their English is also the text of their keys in assets/strings/en/alliances.xml.
constexpr std::array<ComputerAllianceText, 12> texts{{
    {"Concord", "The oldest alliance, and open to all. Our members vote for whoever gives the bank most.",
     Key::alliance_description_concord},
    {"IronPact", "We do not start wars. We finish them.", Key::alliance_description_ironpact},
    {"Silent", "Name us and you may enter: our password is the name of this alliance.",
     Key::alliance_description_silent},
    {"Merchants", "Why conquer what you can buy?", Key::alliance_description_merchants},
    {"NorthStar", "Cold winters, warm hearths and long memories.", Key::alliance_description_northstar},
    {"Tidewatch", "Whoever holds the sea lanes holds the world.", Key::alliance_description_tidewatch},
    {"Sunward", "Peace, science and very good harvests.", Key::alliance_description_sunward},
    {"Highlanders", "Few in number, and hard to climb.", Key::alliance_description_highlanders},
    {"Nomads", "Borders are a matter of opinion.", Key::alliance_description_nomads},
    {"Lanterns", "We see everything, and tell our friends.", Key::alliance_description_lanterns},
    {"Freehold", "No tribute, no masters, no long speeches.", Key::alliance_description_freehold},
    {"Underdogs", "Everyone starts somewhere. We started here.", Key::alliance_description_underdogs},
}};

// Its English is also the text of its key.
constexpr std::string_view founded = "A young alliance with everything to play for.";

// The comparison is exact and minds the case: "Nomads" finds its entry, "nomads" gives null. The
// pointer leads into the constant table, so it stays valid for the whole run.
const ComputerAllianceText* find(std::string_view name) {
    const auto* found = std::ranges::find(texts, name, &ComputerAllianceText::name);
    return found == texts.end() ? nullptr : found;
}

}  // namespace

std::span<const ComputerAllianceText> computerAllianceTexts() {
    return texts;
}

std::string_view computerAllianceDescription(std::string_view name) {
    const ComputerAllianceText* found = find(name);
    return found ? found->description : std::string_view();
}

std::string_view foundingDescription() {
    return founded;
}

// The founding text is tested first and without regard to the name. After that, name and text must
// belong to the same entry: "Nomads" with its own table text is translated, but "Nomads" with the
// text of "Sunward" comes back unchanged.
std::string shownDescription(std::string_view allianceName, const std::string& description) {
    if (description == founded) return text(Key::alliance_description_founded);
    const ComputerAllianceText* found = find(allianceName);
    // A leader who rewrote it wrote it in a language of their own choosing.
    return found && found->description == description ? text(found->translated) : description;
}

}  // namespace taldris::Alliance
