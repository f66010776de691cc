#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "core/game_state.h"
#include "core/json_value.h"

namespace taldris {

class Vek_Handler;
struct Reply;

// What becomes of a number that is missing or unreadable. A text is always taken as it comes.
enum class Reading {
    Required,  // the reply is malformed
    Optional,  // 0 when it is missing; the reply is malformed when it is unreadable
    Lenient,   // 0
    KeepsOld,  // a double keeps its value
};

// A key of a reply and the field of the game state that it fills.
struct ReplyKey {
    ReplyKey(std::string key, Field<int> to, Reading how = Reading::Required);
    ReplyKey(std::string key, Field<std::int64_t> to, Reading how = Reading::Lenient);
    ReplyKey(std::string key, Field<double> to, Reading how = Reading::Lenient);
    ReplyKey(std::string key, Field<std::string> to);

    std::string name;
    std::variant<Field<int>, Field<std::int64_t>, Field<double>, Field<std::string>> field;
    Reading reading;
};

// A key that is spelt like its field.
#define TALDRIS_KEY(field) ReplyKey(#field, &GameState::field)

using ReplyKeys = std::vector<ReplyKey>;

ReplyKeys joined(std::initializer_list<ReplyKeys> segments);

// The keys "<stem>1", "<stem>2" and so on for a numbered run of fields. All are required.
template <class Fields>
ReplyKeys numberedKeys(const std::string& stem, const Fields& fields) {
    ReplyKeys keys;
    for (const auto field : fields) keys.emplace_back(stem + std::to_string(keys.size() + 1), field, Reading::Required);
    return keys;
}

// These throw MalformedReply.
void readValue(const JsonValue& value, Reading reading, int& into);
void readValue(const JsonValue& value, Reading reading, std::int64_t& into);
void readValue(const JsonValue& value, Reading reading, double& into);
void readValue(const JsonValue& value, Reading reading, std::string& into);
void readKeys(GameState& state, const JsonValue& object, const ReplyKeys& keys);

// The `read` of a request whose payload does nothing but fill these keys.
std::function<void(Vek_Handler&, const Reply&)> payloadInto(ReplyKeys keys);

// Calls visit(name, value) for each key in order, with the field itself, so it serves for writing a reply too:
//     forEachKey(country, ownCountryKeys(), [&](const std::string& name, const auto& value) { json[name] = value; });
template <class State, class Visit>
void forEachKey(State& state, const ReplyKeys& keys, Visit visit) {
    for (const ReplyKey& key : keys) std::visit([&](auto field) { visit(key.name, state.*field); }, key.field);
}

}  // namespace taldris
