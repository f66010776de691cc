#include <benchmark/benchmark.h>

#include "combat/war.h"
#include "core/code_of.h"
#include "core/technologies.h"
#include "core/units.h"
#include "core/war_operation.h"
#include "engine/standard_services.h"

namespace taldris {
namespace {

// Two large, equal countries, so that every strike makes all its draws and the record is long.
void arm(GameState& game) {
    game.TroopsX = game.TroopsY = 2'000'000;
    game.LandX = game.LandY = 20'000'000;
    game.MoneyX = game.MoneyY = 1e7;
    game.totalFactoriesX = game.totalFactoriesY = game.fWoodX = game.fWoodY = 100;
    for (const auto& weapon : weapons) game.*weapon.count = game.*weapon.targetCount = 50'000;
    for (const auto& technology : technologies) game.*technology.level = game.*technology.targetLevel = 200;
}

// The budget is 50 microseconds.
void totalWarWithSealing(benchmark::State& state) {
    const MCrypt cipher("0123456789abcdef", "fedcba9876543210");
    SeededRandom random(1);
    GameState game;
    game.selectedMission = codeOf(WarOperation::TotalWar);
    for (auto _ : state) {
        arm(game);
        benchmark::DoNotOptimize(War::WarOP(game, random, cipher));
    }
}
BENCHMARK(totalWarWithSealing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taldris
