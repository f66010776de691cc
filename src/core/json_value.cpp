#include "core/json_value.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/numbers.h"

namespace taldris {

using nlohmann::json;

namespace {

// The characters that make a label draw its text in another order than it is stored in: the embeddings, overrides
// and isolates, and the marks. A name or an address from the server could otherwise show as what it is not.
constexpr std::string_view directionControls[] = {
    "\u061C", "\u200E", "\u200F", "\u202A", "\u202B", "\u202C",
    "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069",
};

std::string withoutDirectionControls(std::string text) {
    // They all start with one of these two bytes, which most texts lack.
    if (text.find_first_of("\xD8\xE2") == std::string::npos) return text;
    std::string kept;
    kept.reserve(text.size());
    for (std::string_view rest = text; !rest.empty();) {
        const auto control = std::ranges::find_if(directionControls, [&](auto c) { return rest.starts_with(c); });
        const std::size_t length = control == std::end(directionControls) ? 1 : control->size();
        if (control == std::end(directionControls)) kept += rest.front();
        rest.remove_prefix(length);
    }
    return kept;
}

// Whether arrays and objects nest deeper than a reply may. Only the brackets outside strings count; a text that is no
// JSON is left for the parser to refuse.
bool nestsTooDeep(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (inString) {
            if (character == '\\') ++at;
            inString = character != '"';
        } else if (character == '"') {
            inString = true;
        } else if (character == '[' || character == '{') {
            if (++depth > JsonValue::deepestNesting) return true;
        } else if ((character == ']' || character == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

// Parsing and freeing take no stack however deep the nesting. Copying or printing a whole document would.
JsonValue JsonValue::parse(std::string_view text) {
    if (nestsTooDeep(text)) return {};
    auto document = std::make_shared<const json>(json::parse(text, nullptr, false));
    JsonValue value;
    if (!document->is_discarded()) value.value_ = std::move(document);
    return value;
}

JsonValue JsonValue::operator[](std::string_view key) const {
    if (isAbsent()) return child(nullptr, std::string(key));
    const auto found = value_->find(key);
    return child(found == value_->end() ? nullptr : &*found, std::string(key));
}

JsonValue JsonValue::at(std::size_t index) const {
    return child(index < size() ? &(*value_)[index] : nullptr, name_);
}

std::size_t JsonValue::size() const {
    return value_ && value_->is_array() ? value_->size() : 0;
}

bool JsonValue::isAbsent() const {
    return !value_ || value_->is_null();
}

JsonValue JsonValue::object() const {
    const JsonValue found = value_ && value_->is_string() ? parse(text()) : *this;
    if (found.isAbsent() || !found.value_->is_object()) reject();
    return found;
}

JsonValue JsonValue::array() const {
    if (isAbsent() || !value_->is_array()) reject();
    return *this;
}

int JsonValue::whole() const {
    const auto number = parseInt(text());
    if (!number) reject();
    return *number;
}

std::int64_t JsonValue::wholeLong() const {
    const auto number = parseInt64(text());
    if (!number) reject();
    return *number;
}

std::string JsonValue::text() const {
    if (isAbsent() || value_->is_structured()) return {};
    if (value_->is_string()) return withoutDirectionControls(value_->get<std::string>());
    return value_->is_number_float() ? numberText(value_->get<double>()) : value_->dump();
}

int JsonValue::asInt() const {
    return saturate(asDouble());
}

std::int64_t JsonValue::asLong() const {
    if (isAbsent()) return 0;
    if (value_->is_number_float()) return saturate64(value_->get<double>());
    if (value_->is_number_unsigned()) return saturate<std::int64_t>(value_->get<std::uint64_t>());
    return parseInt64(text()).value_or(0);
}

double JsonValue::asDoubleOr(double fallback) const {
    return value_ && value_->is_number() ? value_->get<double>() : parseDouble(text()).value_or(fallback);
}

JsonValue JsonValue::child(const json* value, std::string name) const {
    JsonValue result;
    if (value) result.value_ = std::shared_ptr<const json>(value_, value);
    result.name_ = std::move(name);
    return result;
}

void JsonValue::reject() const {
    throw MalformedReply("no usable \"" + name_ + "\"");
}

}  // namespace taldris
