#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/request.h"
#include "screens/base/message.h"
#include "screens/base/return_to.h"

namespace taldris {

// In a table of reactions, the row for a request that ended without a usable reply. The failure is reported anyway.
inline constexpr int noReply = -1;
// A list request's answer when the list is empty.
inline constexpr int noRowsCode = 4;

// What a screen does about one result code: something, a notice, or the one and then the other.
struct Reaction {
    using Action = std::function<void()>;

    Reaction(int onCode, Action act) : code(onCode), action(std::move(act)) {}
    Reaction(int onCode, Message shown, ReturnTo then = ReturnTo::StartScreen, Action first = {})
        : code(onCode), action(std::move(first)), message(shown), returnTo(then) {}

    int code;
    Action action;
    std::optional<Message> message;
    ReturnTo returnTo = ReturnTo::Home;
};

// The first row with the reply's code holds, else the row for `anyOtherCode`, else nothing happens.
using Reactions = std::vector<Reaction>;

// The ways in which scripts turn a player away. Each leads back to the start screen.
namespace refusals {
inline const Reactions ofLoad{
    {2, Message::CountryNotLoaded}, {3, Message::CountryUnavailable}, {4, Message::AccessDenied}};
inline const Reactions ofTrade{
    {2, Message::CountryNotLoaded}, {3, Message::AccessDenied}, {4, Message::CountryUnavailable}};
inline const Reactions ofTurns{
    {2, Message::CountryNotLoaded}, {3, Message::RequestRejected}, {4, Message::CountryUnavailable}};
inline const Reactions ofList{{2, Message::PlayerNotFound}, {3, Message::RequestRejected}};
}  // namespace refusals

}  // namespace taldris
