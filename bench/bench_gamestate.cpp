#include "game/GameState.h"

#include <benchmark/benchmark.h>

// One letter press on the bottom row, with a letter that the word holds twice.
static void BM_GuessLetter(benchmark::State& state)
{
    GameState game;
    game.CurrentWord = "\xC8\xC7\xCE\xC1\xD0\xC5\xD2\xC0\xD2\xC5\xCB\xDC"; // ИЗОБРЕТАТЕЛЬ
    PointRowCells(game, BoardRows.front());
    const auto letter = static_cast<LetterCode>('\xC5'); // Е
    for (auto _ : state) {
        benchmark::DoNotOptimize(GuessLetter(game, letter));
        // Keeps the counters from overflowing over millions of presses.
        ResetCounters(game);
    }
}
BENCHMARK(BM_GuessLetter);

static void BM_ScoreFor(benchmark::State& state)
{
    int attempts = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ScoreFor(++attempts % 1000 + 1));
}
BENCHMARK(BM_ScoreFor);
