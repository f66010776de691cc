#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json_value.h"
#include "core/vek_handler.h"

namespace taldris {

// The one result code that means the same in every reply.
inline constexpr int successCode = 1;
// In a table of codes, the row for those that no other row names.
inline constexpr int anyOtherCode = 0;

// One of a request's own form fields: a field of the game state, a fixed text, or something worked out at launch.
class FormField {
public:
    using Source = std::function<std::string(Vek_Handler&)>;

    FormField(std::string_view name, Field<int> field);
    FormField(std::string_view name, Field<std::int64_t> field);
    FormField(std::string_view name, Field<std::string> field);
    FormField(std::string_view name, const char* fixedText);
    FormField(std::string_view name, Source source) : name_(name), source_(std::move(source)) {}

    std::pair<std::string, std::string> filled(Vek_Handler& game) const { return {std::string(name_), source_(game)}; }

private:
    std::string_view name_;
    Source source_;
};

// The common fields that go before a request's own.
enum class Envelope {
    World,   // deviceUniqueID, cSecretKey, worldID
    Device,  // deviceUniqueID, cSecretKey
    None,
};

// How a connection failure is written to the log.
enum class FailureLog { WithScriptName, WithoutScriptName, Silent };

struct Reply {
    int code = 0;
    JsonValue body;

    JsonValue user() const { return body["user"]; }
    // The object that "user" holds, usually as a JSON text. Throws MalformedReply when it holds none.
    JsonValue payload() const { return user().object(); }
};

struct Outcome {
    int code;
    std::string_view logText;                 // empty when the code leaves no line
    std::string_view nameEnding = "Request";  // a few lines put "Status" behind the name instead
};

// Everything that is particular to one server script. `Vek_Handler::launch` runs it.
struct Request {
    std::string_view name;    // its log lines start with this and "Request"
    std::string_view script;  // the action in "tq/mob_game_<action>.php"
    Field<int> status = nullptr;
    bool launchZeroesStatus = true;
    Envelope envelope = Envelope::World;
    // Ties an account to the device's identifier, so it is sent only under the one stored, which the next start has.
    bool bindsDevice = false;
    std::vector<FormField> form;

    // Runs at launch, before the form is filled.
    std::function<void(Vek_Handler&)> prepare;
    // Runs on code 1. If it throws MalformedReply the game state is put back and the request counts as failed, so it
    // reads all that it needs before it touches a table or the save file.
    std::function<void(Vek_Handler&, const Reply&)> read;
    // Runs on every code, after `read` and under the same rule.
    std::function<void(Vek_Handler&, const Reply&)> onReply;
    // Runs when no usable reply came.
    std::function<void(Vek_Handler&)> onFailure;

    std::vector<Outcome> outcomes;
    FailureLog failureLog = FailureLog::WithScriptName;

    std::string fileName() const;
};

// A `read` for a reply whose one figure is the new money balance, under a top-level key. A missing figure keeps the
// local balance.
std::function<void(Vek_Handler&, const Reply&)> newBalanceUnder(std::string_view key);

}  // namespace taldris
