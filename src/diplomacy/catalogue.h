#pragma once

#include <vector>

#include "core/code_of.h"
#include "diplomacy/partnership_kinds.h"

// Players never type to each other. A message is a number, and every reader sees its text in their own language.
namespace taldris::Catalogue {

// The values of `messageTypeSelect`: the screen that a message is being chosen for.
enum class Purpose { OnePlayer = 1, JointAttack = 2, RedPhone = 4, AllLeaders = 5 };

inline constexpr int lastPlainMessage = 61;
inline constexpr int firstAllianceMessage = 501;
inline constexpr int lastAllianceMessage = 512;
// Its row carries the alliance's password in place of a target's name.
inline constexpr int invitationWithPassword = 502;
// That the reader was expelled from an alliance. No player can choose it.
inline constexpr int expelledFromAlliance = 509;
// These name an alliance, and those from `attackOnPlayer` on, in whole thousands, a player.
inline constexpr int attackOnAlliance = 701;
inline constexpr int lastAboutAlliance = 704;
inline constexpr int lastReservedForAlliances = 799;
inline constexpr int attackOnPlayer = 1000;
inline constexpr int lastAboutPlayer = 7000;
// The gifts of friends, which only the server sends.
inline constexpr int firstReward = 801;

// The kind of target that a message names.
enum class Subject { None, Alliance, Player };

constexpr Subject subjectOf(int number) {
    if (number >= attackOnPlayer) return Subject::Player;
    return number >= attackOnAlliance && number <= lastReservedForAlliances ? Subject::Alliance : Subject::None;
}

constexpr bool namesPlayer(int number) {
    return subjectOf(number) == Subject::Player;
}

// The server's notices about a partnership: a run of one for each kind.
enum class Notice { Accepted = 101, Refused = 107, Ended = 113 };

constexpr int noticeOf(Notice notice, PartnershipKind kind) {
    return codeOf(notice) + codeOf(kind) - codeOf(PartnershipKind::Trade);
}

enum class Topic { Greeting, Thanks, Consent, Refusal, Request, Warning, Threat, Peace, Notice, Alliance, Gift, Plot };

Topic topicOf(int number);

// Every number that a player can choose for some purpose, in the order of the menu.
std::vector<int> choices();
bool isOffered(int number, Purpose purpose);

}  // namespace taldris::Catalogue
