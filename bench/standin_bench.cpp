// What befalls one unit should cost the stand-in about the same in an army of any size.

#include "ratios.h"

#include <standin/game.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

namespace scenario::bench {
namespace {

using standin::Game;

constexpr int stage_id = 72207;  // It watches a group's range, the dearest thing to test.
constexpr int group_size = 10;
constexpr int far_area = 500;  // Out of that range, so the trigger stays armed.

void deploy(Game& game, const std::vector<int>& units) {
    game.stage_data().add_country(1, 1);
    for (const int id : units) {
        game.stage_data().add_unit(id, {.country = 1, .group = (id - 1) / group_size + 1, .area = far_area});
    }
    game.advance_to(1);
}

// Visits every unit once, in random order, then starts a new game off the clock.
void for_each_unit(benchmark::State& state, void (*step)(Game&, int unit_id)) {
    std::vector<int> units(static_cast<std::size_t>(state.range(0)));
    std::iota(units.begin(), units.end(), 1);
    std::vector<int> shuffled = units;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(1));

    standin::Watcher nobody;
    std::optional<Game> game;
    while (state.KeepRunningBatch(state.range(0))) {
        state.PauseTiming();
        deploy(game.emplace(stage_id, nobody), units);
        state.ResumeTiming();
        for (const int id : shuffled) step(*game, id);
    }
}

void move(benchmark::State& state) {
    for_each_unit(state, [](Game& game, int id) { game.move(id, far_area + 1); });
}
BENCHMARK(move)->Arg(100)->Arg(10'000);

void attack(benchmark::State& state) {
    for_each_unit(state, [](Game& game, int id) { game.attack_unit(id); });
}
BENCHMARK(attack)->Arg(100)->Arg(10'000);

void destroy(benchmark::State& state) {
    for_each_unit(state, [](Game& game, int id) { game.destroy(id); });
}
BENCHMARK(destroy)->Arg(100)->Arg(10'000);

}  // namespace
}  // namespace scenario::bench

int main(int argc, char** argv) {
    return scenario::bench::run_and_compare(
        argc, argv,
        {{"move/10000", "move/100"}, {"attack/10000", "attack/100"}, {"destroy/10000", "destroy/100"}});
}
