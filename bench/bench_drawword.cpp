#include "BenchWordList.h"

#include "game/BoardRows.h"
#include "wordlists/DrawWord.h"

#include <benchmark/benchmark.h>

// One press of "Вверх": read the row's list from the current folder, split it,
// find the "." line and draw. Arguments: words in the list, letters per word.
static void BM_DrawWord(benchmark::State& state)
{
    const auto wordCount = static_cast<int>(state.range(0));
    const auto wordLength = static_cast<int>(state.range(1));
    const std::string list = MakeWordList(wordCount, wordLength);
    const BenchFolder folder;
    folder.Write(WordListName(wordLength), list);

    LineStore store;
    RandomGenerator random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawWord(wordLength, store, random));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
    state.counters["words"] = wordCount;
}
// A list of a few thousand words, as a bundled one might hold, and the largest
// the line store takes.
BENCHMARK(BM_DrawWord)
    ->Args({5000, MaxRowLength})
    ->Args({WordCountAtCapacity(MaxRowLength), MaxRowLength})
    ->Unit(benchmark::kMillisecond);
