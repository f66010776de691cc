/*
 * Times one total war per pass, from arming both sides to the result that War::WarOP returns.
 */
#include <benchmark/benchmark.h>

#include "combat/war.h"
#include "core/code_of.h"
#include "core/war_operation.h"
#include "engine/standard_services.h"
#include "support/armed_countries.h"

namespace taldris {
namespace {

// The budget is 50 microseconds.
void totalWarWithSealing(benchmark::State& state) {
    const MCrypt cipher("0123456789abcdef", "fedcba9876543210");
    SeededRandom random(1);
    GameState game;
    game.selectedMission = codeOf(WarOperation::TotalWar);
    for (auto _ : state) {
        // Losses stay in the game, so each pass arms both sides anew, and that time is measured
        // too.
        test::armBothSides(game);
        benchmark::DoNotOptimize(War::WarOP(game, random, cipher));
    }
}
BENCHMARK(totalWarWithSealing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taldris
