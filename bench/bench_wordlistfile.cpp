#include "BenchWordList.h"

#include "game/BoardRows.h"
#include "wordlists/WordListFile.h"

#include <benchmark/benchmark.h>

// The two halves of a draw apart: reading the file and splitting it into lines.
// Argument: words of the longest row's length in the list.

static void BM_ReadWordListFile(benchmark::State& state)
{
    const std::string list = MakeWordList(static_cast<int>(state.range(0)), MaxRowLength);
    const BenchFolder folder;
    const std::string name = WordListName(MaxRowLength);
    folder.Write(name, list);

    for (auto _ : state)
        benchmark::DoNotOptimize(ReadWordListFile(name, name));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}
BENCHMARK(BM_ReadWordListFile)
    ->Arg(5000)
    ->Arg(WordCountAtCapacity(MaxRowLength))
    ->Unit(benchmark::kMillisecond);

static void BM_SplitLines(benchmark::State& state)
{
    const std::string list = MakeWordList(static_cast<int>(state.range(0)), MaxRowLength);
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitLines(list));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}
BENCHMARK(BM_SplitLines)
    ->Arg(5000)
    ->Arg(WordCountAtCapacity(MaxRowLength))
    ->Unit(benchmark::kMillisecond);
