#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The little of HTTP/1.1 that the practice server speaks: a request's head, and a whole reply.
namespace taldris::server {

enum HttpStatus {
    Ok = 200,
    BadRequest = 400,
    NotFound = 404,
    LengthRequired = 411,
    PayloadTooLarge = 413,
    HeaderTooLarge = 431,
    InternalError = 500,
};

// A reply that closes its connection, with a JSON body when there is one.
std::string replyOf(int status, std::string_view body = {});

// What a request's head says of its body.
struct Head {
    std::string_view method;
    std::string_view path;
    std::optional<std::size_t> bodySize = 0;  // none when it cannot be told
    bool isChunked = false;
    bool isMultipart = false;
    bool expectsContinue = false;
};

// The head without its closing blank line; nothing when its request line is broken.
std::optional<Head> parseHead(std::string_view head);

}  // namespace taldris::server
