/*
 * Reads typed values out of a posted form and ends the request with MalformedForm when one is
 * missing, too long or unreadable. Every getter goes through text(), which finds the field and
 * checks its length; the others then parse, unseal or check what it returns. integerOf and
 * integer64Of hold the values of an opened record to the same rule.
 */
#include "server/call.h"

#include <algorithm>

#include "core/numbers.h"

namespace taldris::server {
namespace {

constexpr std::size_t longestSealedText = 16'384;

template <typename T>
T wellFormed(std::optional<T> value) {
    requireWellFormed(value.has_value());
    return std::move(*value);
}

}  // namespace

const std::string& Call::text(std::string_view name, std::size_t longest) const {
    // The first field of that name counts when a form repeats it. The reference returned points
    // into the form.
    const auto field = std::ranges::find(form_, name, &Form::value_type::first);
    requireWellFormed(field != form_.end() && field->second.size() <= longest);
    return field->second;
}

int Call::integer(std::string_view name, int lowest, int highest) const {
    const int value = integerOf(text(name));
    requireWellFormed(value >= lowest && value <= highest);
    return value;
}

std::int64_t Call::integer64(std::string_view name) const {
    return integer64Of(text(name));
}

double Call::decimal(std::string_view name) const {
    return wellFormed(parseDouble(text(name)));
}

std::vector<std::string> Call::record(std::string_view name) const {
    return wellFormed(cipher.openRecord(sealedText(name)));
}

const std::string& Call::sealedText(std::string_view name) const {
    return text(name, longestSealedText);
}

const std::string& Call::device() const {
    const std::string& identifier = text("deviceUniqueID");
    // text() accepts a field that is present but empty, which cannot identify a device.
    requireWellFormed(!identifier.empty());
    return identifier;
}

int integerOf(std::string_view value) {
    return wellFormed(parseInt(value));
}

std::int64_t integer64Of(std::string_view value) {
    return wellFormed(parseInt64(value));
}

}  // namespace taldris::server
