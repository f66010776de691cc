#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/request.h"
#include "server/sql.h"

namespace taldris::server {

// A result code: a number, or a value of a script's own enum.
struct Code {
    template <typename T>
    requires std::is_enum_v<T> || std::same_as<T, int>
    constexpr Code(T code) : number(static_cast<int>(code)) {}

    int number;
};

// What a script replies. Whatever the code, returning an answer keeps the script's changes.
struct Answer {
    Code code = successCode;
    Json fields = Json::object();  // of the reply's top level, beside "success"

    std::string body() const;
};

struct Refusal {
    Code code;
};

// Ends the script, undoes all that it has changed and replies with the code.
[[noreturn]] inline void refuse(Code code) {
    throw Refusal{code};
}

inline void require(bool condition, Code otherwise) {
    if (!condition) refuse(otherwise);
}

// Code 1 with one figure at the top level, such as the new balance.
Answer valueAnswer(const std::string& key, Json value);
// Code 1 with an object, which travels as a JSON text under "user".
Answer objectAnswer(const Json& payload);

inline constexpr int rowsPerPage = 10;
inline constexpr int emptyListCode = 4;

struct ListOptions {
    std::optional<int> page;  // counted from 1, and the last one when there are fewer; none sends the whole list
    std::string totalKey = "totalData";
    Json header = Json::object();             // further values of the payload
    std::function<void(Json& row)> complete;  // adds to each row that is sent what its query left out
};

// A page of a list, with the total of the whole list; code 4 for an empty one.
Answer listAnswer(std::vector<Json> rows, const ListOptions& options);

}  // namespace taldris::server
