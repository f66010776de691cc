/*
 * Carries one request from launch to its end. Launching may zero the status and starts a
 * coroutine, which fills the form, posts it and waits. The answer is then applied to the game
 * state whole or not at all, and a failure goes into the error fields and the log. The completion
 * callback comes last. The request is held by reference, and its address marks it as out, so it
 * must outlive the task.
 */
#include "core/request.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/vek_handler.h"

namespace taldris {
namespace {

constexpr std::string_view unreadableReply = "The server's reply could not be read";
constexpr std::string_view identifierNotKept = "The device's identifier could not be stored";

Form formOf(const Request& request, Vek_Handler& game) {
    Form form;
    if (request.envelope != Envelope::None) {
        form = {{"deviceUniqueID", game.deviceUniqueID}, {"cSecretKey", game.cSecretKey}};
    }
    if (request.envelope == Envelope::World) form.emplace_back("worldID", std::to_string(game.worldID));
    for (const FormField& field : request.form) form.push_back(field.filled(game));
    return form;
}

void logOutcome(const Request& request, int code, Log& log) {
    // A row for the exact code wins over the catch-all row. With rows for 1 and 0, code 7 logs the
    // text of row 0. An exact row with an empty text silences its code and does not fall back.
    auto outcome = std::ranges::find(request.outcomes, code, &Outcome::code);
    if (outcome == request.outcomes.end()) outcome = std::ranges::find(request.outcomes, anyOtherCode, &Outcome::code);
    if (outcome == request.outcomes.end() || outcome->logText.empty()) return;
    log.write(fmt::format("{}{} - {}", request.name, outcome->nameEnding, outcome->logText));
}

void reportFailure(const Request& request, Vek_Handler& game, std::string_view error, FailureCause cause) {
    // Silent spares only the log line. The error fields are still set, and before onFailure, which
    // can read or replace them.
    if (request.failureLog != FailureLog::Silent) {
        const bool named = request.failureLog == FailureLog::WithScriptName;
        game.services().log.write(fmt::format("{}: Error: {}", named ? request.fileName() : "", error));
    }
    game.errorMessage = fmt::format("Error: {}", error);
    game.connectionFailureCause = cause;
    game.serverCallErrorCheck = true;
    if (request.onFailure) request.onFailure(game);
}

// Applies all of a reply or none of it. Returns what was wrong with it.
std::optional<std::string> apply(const Request& request, Vek_Handler& game, const Reply& reply) {
    if (reply.code < successCode) return std::string(unreadableReply);
    // Copies only the GameState part of the handler. What the callbacks change elsewhere is not
    // put back, but the status set below is, since it lies in that part.
    const auto before = std::make_unique<GameState>(game);
    try {
        if (request.status) game.*request.status = reply.code;
        if (reply.code == successCode && request.read) request.read(game, reply);
        if (request.onReply) request.onReply(game, reply);
    } catch (const MalformedReply& malformed) {
        static_cast<GameState&>(game) = std::move(*before);
        return fmt::format("{} ({})", unreadableReply, malformed.what());
    }
    logOutcome(request, reply.code, game.services().log);
    return std::nullopt;
}

}  // namespace

// The field is read when the form is filled, so a value that prepare sets is the one sent.
FormField::FormField(std::string_view name, Field<int> field)
    : FormField(name, Source([field](Vek_Handler& game) { return std::to_string(game.*field); })) {}

FormField::FormField(std::string_view name, Field<std::int64_t> field)
    : FormField(name, Source([field](Vek_Handler& game) { return std::to_string(game.*field); })) {}

FormField::FormField(std::string_view name, Field<std::string> field)
    : FormField(name, Source([field](Vek_Handler& game) { return game.*field; })) {}

// Keeps the pointer and not a copy of the text, so the text must live as long as the field, as a
// literal does.
FormField::FormField(std::string_view name, const char* fixedText)
    : FormField(name, Source([fixedText](Vek_Handler&) { return std::string(fixedText); })) {}

std::string Request::fileName() const {
    return fmt::format("mob_game_{}.php", script);
}

std::function<void(Vek_Handler&, const Reply&)> newBalanceUnder(std::string_view key) {
    return [key](Vek_Handler& game, const Reply& reply) { game.MoneyX = reply.body[key].asDoubleOr(game.MoneyX); };
}

void Vek_Handler::launch(const Request& request, Completion onEnd) {
    if (request.status && request.launchZeroesStatus) this->*request.status = 0;
    startTask(runRequest(request, std::move(onEnd)));
}

bool Vek_Handler::isOut(const Request& request) const {
    return std::ranges::find(requestsOut_, &request) != requestsOut_.end();
}

Task Vek_Handler::runRequest(const Request& request, Completion onEnd) {
    if (request.bindsDevice) {
        if (!services().device.isIdentifierKept()) {
            isIdentifierUnkept = true;
            reportFailure(request, *this, identifierNotKept, FailureCause::Other);
            if (onEnd) onEnd(false);
            co_return;
        }
        // The one stored now, which may have been read only since a stand-in was made for it.
        deviceUniqueID = services().device.identifier();
    }
    if (request.envelope != Envelope::None) cSecretKey = cipher.sealClientKey(settings.baKey);
    if (request.prepare) request.prepare(*this);
    const std::string address = settings.domainWorldID100 + "tq/" + request.fileName();
    const auto transfer = services().http.post(address, formOf(request, *this));

    requestsOut_.push_back(&request);
    const Wait untilAnswered = completion(transfer);
    co_await untilAnswered;
    // Removes one entry only, so a request launched twice stays out until both answers are in.
    // This comes before the reply is applied, so the callbacks find this launch no longer out.
    requestsOut_.erase(std::ranges::find(requestsOut_, &request));

    const JsonValue body = JsonValue::parse(transfer->body);
    const Reply reply{body[TAG_SUCCESS].asInt(), body};
    const auto error = transfer->connectionError ? transfer->connectionError : apply(request, *this, reply);
    if (error) {
        reportFailure(request, *this, *error,
                      transfer->connectionError ? transfer->cause : FailureCause::UnreadableReply);
    }
    // Code 2 can be applied and logged without error and still end in false, since only code 1
    // counts as success here.
    if (onEnd) onEnd(!error && reply.code == successCode);
}

}  // namespace taldris
