#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "diplomacy/catalogue.h"
#include "screens/base/message.h"

// Who may do what in an alliance. "The alliance" is the one in the current-alliance fields, which was loaded last.
namespace taldris::Alliance {

// The values of `bankActionType`: the filter of the bank's list, or the kind of a transfer.
enum class BankAction { All = 0, Deposit = 1, Withdrawal = 2 };

inline constexpr std::array timeFrames{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24, 36, 48, 72};  // hours

inline constexpr int landToTakePart = 1000;     // to deposit money or to stand for election
inline constexpr const char* noPassword = "0";  // posted to join an alliance that has none
inline constexpr std::size_t longestPassword = 20;
inline constexpr std::size_t longestDescription = 700;

bool isMember(const GameState& game);
bool isLeader(const GameState& game);
bool canJoin(const GameState& game);

// What is kept of a typed text.
std::string filteredName(std::string_view typed);
std::string filteredPassword(std::string_view typed);
std::string filteredDescription(std::string_view typed);

// The one that the leader has entered, or else the alliance's own.
const std::string& draftDescription(const GameState& game);

bool isDeposit(const GameState& game);
// The most that the chosen kind of transfer can move, in millions.
double transferLimit(const GameState& game);
// Of `moneyAmount` alone.
std::optional<Message> findAmountRefusal(const GameState& game);

// The ordered checks before each send.
std::optional<Message> findCreationRefusal(const GameState& game);
std::optional<Message> findUpdateRefusal(const GameState& game);
std::optional<Message> findTransferRefusal(const GameState& game);
std::optional<Message> findJointAttackRefusal(const GameState& game);
std::optional<Message> findCollectiveMessageRefusal(const GameState& game, int price);
std::optional<Message> findCollectiveOfferRefusal(const GameState& game);

}  // namespace taldris::Alliance
