#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Arithmetic that stops at a type's limits, and numbers as the wire and the save file write them in every locale.
namespace taldris {

// The nearest value that `To` can hold. A fraction is cut toward zero, and NaN gives 0.
template <std::signed_integral To = int, typename From>
constexpr To saturate(From value) {
    constexpr To lowest = std::numeric_limits<To>::min();
    constexpr To highest = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (value != value) return 0;
        if (value <= static_cast<From>(lowest)) return lowest;
        if (value >= static_cast<From>(highest)) return highest;
    } else {
        if (std::cmp_less(value, lowest)) return lowest;
        if (std::cmp_greater(value, highest)) return highest;
    }
    return static_cast<To>(value);
}

constexpr std::int64_t saturate64(std::floating_point auto value) {
    return saturate<std::int64_t>(value);
}

constexpr std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? INT64_MIN : INT64_MAX;
}

constexpr std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? INT64_MAX : INT64_MIN;
}

constexpr std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
}

// `field += amount` and `field -= amount`, for a field of either width.
template <std::signed_integral T>
constexpr void addTo(T& field, std::int64_t amount) {
    field = saturate<T>(saturatingAdd(field, amount));
}

template <std::signed_integral T>
constexpr void subtractFrom(T& field, std::int64_t amount) {
    field = saturate<T>(saturatingSubtract(field, amount));
}

// The whole text must be one decimal number in range, with an optional sign and optional white space around it.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
// Takes a point and an exponent too, but no infinity and no NaN.
std::optional<double> parseDouble(std::string_view text);

std::string numberText(std::integral auto value) {
    return std::to_string(value);
}

// The shortest text that reads back as the same value, with a point and never an exponent: "12.5", "3", "0.00012".
std::string numberText(double value);

}  // namespace taldris
