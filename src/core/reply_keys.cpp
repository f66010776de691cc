#include "core/reply_keys.h"

#include "core/request.h"
#include "core/vek_handler.h"

namespace taldris {
namespace {

bool isStrict(const JsonValue& value, Reading reading) {
    return reading == Reading::Required || (reading == Reading::Optional && !value.isAbsent());
}

}  // namespace

ReplyKey::ReplyKey(std::string key, Field<int> to, Reading how) : name(std::move(key)), field(to), reading(how) {}

ReplyKey::ReplyKey(std::string key, Field<std::int64_t> to, Reading how)
    : name(std::move(key)), field(to), reading(how) {}

ReplyKey::ReplyKey(std::string key, Field<double> to, Reading how) : name(std::move(key)), field(to), reading(how) {}

ReplyKey::ReplyKey(std::string key, Field<std::string> to)
    : name(std::move(key)), field(to), reading(Reading::Lenient) {}

ReplyKeys joined(std::initializer_list<ReplyKeys> segments) {
    ReplyKeys keys;
    for (const ReplyKeys& segment : segments) keys.insert(keys.end(), segment.begin(), segment.end());
    return keys;
}

void readValue(const JsonValue& value, Reading reading, int& into) {
    into = isStrict(value, reading) ? value.whole() : value.asInt();
}

void readValue(const JsonValue& value, Reading reading, std::int64_t& into) {
    into = isStrict(value, reading) ? value.wholeLong() : value.asLong();
}

void readValue(const JsonValue& value, Reading reading, double& into) {
    into = value.asDoubleOr(reading == Reading::KeepsOld ? into : 0);
}

void readValue(const JsonValue& value, Reading, std::string& into) {
    into = value.text();
}

void readKeys(GameState& state, const JsonValue& object, const ReplyKeys& keys) {
    for (const ReplyKey& key : keys) {
        std::visit([&](auto field) { readValue(object[key.name], key.reading, state.*field); }, key.field);
    }
}

std::function<void(Vek_Handler&, const Reply&)> payloadInto(ReplyKeys keys) {
    return [keys = std::move(keys)](Vek_Handler& game, const Reply& reply) { readKeys(game, reply.payload(), keys); };
}

}  // namespace taldris
