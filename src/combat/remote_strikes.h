#pragma once

#include "combat/battle_kit.h"
#include "core/war_operation.h"

// The strikes in which the attacker risks no units.
namespace taldris::combat::WarAttackByUnit {

// The number that a war result reports as `BallisticWarHead`.
enum class Warhead { Conventional = 1, Chemical = 2, Biological = 3, Nuclear = 5 };

struct MissileResult {
    Warhead warhead = Warhead::Conventional;
    Count stoppedByLasers = 0;
    Count pastLasers = 0;
    Count interceptorsUsed = 0;
    Count hits = 0;
    int casualtyLimit = 0;    // of one missile
    int civiliansPerHit = 0;  // 0 in a strike on troops
    bool success = false;
};

MissileResult BallisticMissilesLaunch(WarOperation operation, Count missiles, Combatant& defender,
                                      RandomSource& random);

struct CyberResult {
    Count chance = 0;  // in percent; it may lie outside 0 to 100
    int technologyDraw = 0;
    int levels = 0;
    int type = 0;  // see `industries`
    bool success = false;
};

CyberResult CyberAttackTechnologies(const Combatant& attacker, Combatant& defender, RandomSource& random);

struct WeatherResult {
    int civiliansDraw = 0;
    int moneyDestroyed = 0;
};

// It never fails, and the attacker pays for it.
WeatherResult WeatherControlWeapon(Combatant& attacker, Combatant& defender, RandomSource& random);

}  // namespace taldris::combat::WarAttackByUnit
