#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace taldris {

// A value that a reply must carry is missing or has the wrong form.
class MalformedReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of a server reply. Indexing never fails: what is not there is an absent value.
// Numbers may arrive as JSON numbers or as texts.
class JsonValue {
public:
    // The deepest that arrays and objects may nest in a reply; the practice world's deepest reply has 4. A parsed
    // level costs a hundred times the bytes that open it, so a reply nested far deeper is refused unparsed.
    static constexpr std::size_t deepestNesting = 64;

    JsonValue() = default;
    // Absent when the text is not JSON, or nests deeper than that.
    static JsonValue parse(std::string_view text);

    JsonValue operator[](std::string_view key) const;
    JsonValue at(std::size_t index) const;
    // The number of elements of an array; 0 for anything else.
    std::size_t size() const;
    bool isAbsent() const;  // missing or null

    // The strict readings throw MalformedReply.
    JsonValue object() const;  // an object, or a JSON text that holds one
    JsonValue array() const;
    int whole() const;
    std::int64_t wholeLong() const;

    // The lenient readings give an empty text or 0 instead. A text comes without the controls that would reorder it
    // when drawn (U+202A to U+202E, U+2066 to U+2069, and the direction marks), for it is another's to write.
    std::string text() const;
    int asInt() const;            // a decimal number without its fraction
    std::int64_t asLong() const;  // a JSON number without its fraction, or a text that holds a whole number
    double asDouble() const { return asDoubleOr(0); }
    double asDoubleOr(double fallback) const;

private:
    JsonValue child(const nlohmann::json* value, std::string name) const;
    [[noreturn]] void reject() const;

    std::shared_ptr<const nlohmann::json> value_;  // shares the ownership of the whole document
    std::string name_;
};

}  // namespace taldris
