#pragma once

#include <string_view>

#include "engine/services.h"

namespace taldris::server {

// The fields of an application/x-www-form-urlencoded body, in their order: pairs part at '&' and at their first '=',
// '+' is a blank and "%xx" the byte xx. A '%' without two hexadecimal digits stands for itself, and a pair without a
// name is dropped.
Form parseForm(std::string_view body);

}  // namespace taldris::server
