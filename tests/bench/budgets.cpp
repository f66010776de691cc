#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <iostream>
#include <string_view>

// The program's start: it runs the benchmarks and fails when a figure is over its budget in docs/testing.md.
namespace taldris {
namespace {

// A counter of a benchmark, or the time of one of its iterations in the benchmark's own unit.
constexpr std::string_view timeOfOne = "time";

struct Budget {
    std::string_view benchmark;
    std::string_view figure;
    double most;
};

constexpr auto budgets = std::to_array<Budget>({
    {"StartToPlay", "times_floor", 1.5},
    {"FirstOpenings", "peak_MB", 70},
    {"LongPlay", "in_all_languages_MB", 100},
    {"IdleAtHome", "percent_of_a_core", 2},
    {"FirstOpenings", "median_ms", 16},
    {"FirstOpenings", "slowest_ms", 100},
    {"LongPlay", "median_opening_ms", 16},
    {"LongPlay", "slowest_opening_ms", 100},
    {"FrameOfGameLogic", timeOfOne, 50},
    {"ApplyOwnCountryReply", timeOfOne, 1000},
    {"totalWarWithSealing", timeOfOne, 50},
    {"LongPlay", "growth_MB", 1.5},
});

// Shows the figures as usual, and notes those that are over their budgets.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    // In colour only on a terminal, and with each figure after its name, as the library's own reporter shows them.
    BudgetReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred) check(run);
        }
    }

    int overBudget() const { return overBudget_; }

private:
    void check(const Run& run) {
        for (const Budget& budget : budgets) {
            if (budget.benchmark != run.run_name.function_name) continue;
            const auto counter = run.counters.find(std::string(budget.figure));
            const double figure = budget.figure == timeOfOne      ? run.GetAdjustedRealTime()
                                  : counter != run.counters.end() ? counter->second.value
                                                                  : 0;
            if (figure <= budget.most) continue;
            ++overBudget_;
            std::cerr << run.benchmark_name() << ": " << budget.figure << " is " << figure << ", over its budget of "
                      << budget.most << '\n';
        }
    }

    int overBudget_ = 0;
};

}  // namespace
}  // namespace taldris

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    taldris::BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.overBudget() > 0 ? 1 : 0;
}
