/*
 * Filters a typed name byte by byte, so each byte of a non-ASCII UTF-8 letter is dropped too.
 */
#include "screens/base/typed_name.h"

namespace taldris {

std::string filteredName(std::string_view typed) {
    std::string name(typed);
    std::erase_if(name, [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-');
    });
    return name;
}

}  // namespace taldris
