// The dice are drawn for every shot, morale check and computer decision: a draw must cost
// next to nothing.

#include <benchmark/benchmark.h>

#include "game/dice.h"

static void BM_RollDie(benchmark::State& state)
{
    gh::Dice dice([] { return 12345u; });
    for (auto _ : state) benchmark::DoNotOptimize(dice.Roll_Die(6));
}
BENCHMARK(BM_RollDie);
