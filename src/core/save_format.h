#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save_data.h"

namespace taldris {

// One JSON object on one line, with every key in its fixed place.
std::string serialiseSaveData(const SaveData& data);

// A missing key takes its default and an unknown key is ignored. Nothing, when the text is no JSON object or a known
// key holds a value that does not fit it.
std::optional<SaveData> parseSaveData(std::string_view text);

}  // namespace taldris
