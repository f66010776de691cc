#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/code_of.h"
#include "core/cooldowns.h"
#include "core/war_operation.h"
#include "screens/base/message.h"

namespace taldris {

// The values of `windowType`: which operations the war room offers.
enum class WarWindow { Conventional = 1, Missiles = 2, Generals = 3 };

// The least that the attacker must have of something.
struct Minimum {
    std::int64_t (*figure)(const GameState&);
    std::int64_t least;
    Message refusal;

    bool isMetBy(const GameState& country) const { return figure(country) >= least; }
};

struct OperationInfo {
    WarOperation operation;
    int turns;  // 0 for one that can never be sent
    CooldownSlot slot;
    std::vector<Minimum> minimums;  // in the order in which they are checked
    Field<int> option = nullptr;    // the token option that opens it

    int code() const { return codeOf(operation); }
    int cooldownSeconds() const { return cooldownInfo(slot).baseSeconds; }
    bool launchesMissiles() const { return slot == CooldownSlot::BallisticMissiles; }
    WarWindow window() const { return launchesMissiles() ? WarWindow::Missiles : WarWindow::Conventional; }
    // Whether the operation picker lists it in its window.
    bool isOpenTo(const GameState& player) const;
};

inline bool isOneOf(WarOperation operation, std::initializer_list<WarOperation> operations) {
    return std::ranges::find(operations, operation) != operations.end();
}

// All that the war room offers.
std::span<const OperationInfo> warOperations();
// Null for any other code.
const OperationInfo* findOperation(int code);
// 0 for a code without a cost.
int operationTurns(int code);

}  // namespace taldris
