/*
 * Splits a form body into name and value pairs and decodes both halves. The body is cut at its
 * separators before anything is decoded, so an escaped '&' or '=' stays part of its text.
 */
#include "server/form_text.h"

#include <charconv>

namespace taldris::server {
namespace {

std::string decoded(std::string_view text) {
    constexpr int hexadecimal = 16;
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // Both digits must be there and be consumed: "%41" gives 'A', while "%4" at the end or
        // "%4g" keeps its '%'.
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, hexadecimal).ptr == digits + 2) {
            result += static_cast<char>(byte);
            at += 2;
        } else {
            result += text[at] == '+' ? ' ' : text[at];
        }
    }
    return result;
}

}  // namespace

Form parseForm(std::string_view body) {
    Form fields;
    for (std::size_t start = 0; start <= body.size();) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string_view pair = body.substr(start, end - start);
        // Moved on before the `continue` below, or a pair without a name would loop forever.
        start = end + 1;
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        if (name.empty()) continue;
        fields.emplace_back(decoded(name), equals == pair.npos ? "" : decoded(pair.substr(equals + 1)));
    }
    return fields;
}

}  // namespace taldris::server
