#pragma once

#include <string>

#include "core/war_operation.h"

// A war operation in words. An operation or an outcome without a text gives the empty text.
namespace taldris::News {

// What a headline tells of one operation. X is the attacker and Y the target.
struct WarStory {
    WarOperation operation = WarOperation::None;
    int attackerID = 0;
    std::string CountryNameX{};
    int defenderID = 0;
    std::string CountryNameY{};
    std::string CapitalNameY{};
    std::string TechnologyType{};  // what was destroyed, as destroyed_texts.h words it
    int IndustryLostY = 0;         // technology levels
    int WarWin = 0;                // 1 or more: the attacker won; 0: it lost
    int BlockadeX = 0;
    int BlockadeY = 0;
    int LevelWinning = 0;  // how clearly a land battle was decided
};

// The headline that the attacker reads right after the battle.
std::string TitleTextAttacker(const WarStory& story);

// The headline in the war news and the world news.
std::string TitleTextWarShow(const WarStory& story);

// Whether the attack succeeded (`WarWin` is exactly 1) or failed: a sentence that brings no separator of its own.
std::string AttackTextStatus(int WarWin);

// The kind of warhead, by a war result's `BallisticWarHead`.
std::string WarHeadText(int WarHeadType);

}  // namespace taldris::News
