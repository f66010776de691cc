/*
 * Builds whole replies as text and reads from a request's head the few facts that decide how its
 * body is received. Both work on strings alone and touch no socket. parseHead copies nothing: the
 * views in its Head point into the text it was given, which must stay alive and unchanged while
 * they are used.
 */
#include "server/http_message.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace taldris::server {
namespace {

std::string_view reasonOf(int status) {
    switch (status) {
        case Ok:
            return "OK";
        case BadRequest:
            return "Bad Request";
        case NotFound:
            return "Not Found";
        case LengthRequired:
            return "Length Required";
        case PayloadTooLarge:
            return "Payload Too Large";
        case HeaderTooLarge:
            return "Request Header Fields Too Large";
        default:
            return "Internal Server Error";
    }
}

// Only `text` is lowered, so `start` must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && std::ranges::equal(text.substr(0, start.size()), start, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

std::string replyOf(int status, std::string_view body) {
    // With the charset named, a client does not look for another.
    const std::string_view type = body.empty() ? "" : "Content-Type: application/json; charset=utf-8\r\n";
    return fmt::format("HTTP/1.1 {} {}\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                       reasonOf(status), type, body.size(), body);
}

std::optional<Head> parseHead(std::string_view head) {
    const std::size_t lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);
    const std::size_t methodEnd = requestLine.find(' ');
    const std::size_t pathEnd = requestLine.rfind(' ');
    // The method ends at the first blank and the path at the last, so a line with one blank or
    // none is broken. "POST /a?b=1 HTTP/1.1" gives "POST" and, once the query is cut below, "/a".
    if (methodEnd == std::string_view::npos || pathEnd <= methodEnd) return std::nullopt;
    Head parsed{.method = requestLine.substr(0, methodEnd),
                .path = requestLine.substr(methodEnd + 1, pathEnd - methodEnd - 1)};
    parsed.path = parsed.path.substr(0, parsed.path.find('?'));

    for (std::size_t start = lineEnd; start < head.size();) {
        start += 2;
        const std::size_t end = std::min(head.find("\r\n", start), head.size());
        const std::string_view field = head.substr(start, end - start);
        // Without a colon, find gives npos and npos + 1 wraps to 0, so the value is the whole
        // line. Such a line still sets nothing, as the names tested below end in a colon.
        std::string_view value = field.substr(std::min(field.find(':') + 1, field.size()));
        value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
        if (startsWithNoCase(field, "content-length:")) {
            std::size_t size = 0;
            const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), size);
            // The whole value must be a number: "12" gives 12, while "12x", "-1", an empty value
            // or one too large for size_t gives none.
            parsed.bodySize =
                error == std::errc() && rest == value.data() + value.size() ? std::optional(size) : std::nullopt;
        }
        parsed.isChunked |= startsWithNoCase(field, "transfer-encoding:");
        parsed.isMultipart |= startsWithNoCase(field, "content-type:") && startsWithNoCase(value, "multipart/");
        parsed.expectsContinue |= startsWithNoCase(field, "expect:") && startsWithNoCase(value, "100-continue");
        start = end;
    }
    return parsed;
}

}  // namespace taldris::server
