#include "BenchWordList.h"

#include "game/BoardRows.h"
#include "wordlists/DrawWord.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{

using Clock = std::chrono::steady_clock;

// The least a draw can do: read() the whole file from the page cache into a buffer
// kept from run to run, and find its line ends, CR LF counting as one.
std::size_t ReadAndScan(const char* name, std::vector<char>& buffer)
{
    const int file = open(name, O_RDONLY | O_CLOEXEC);
    std::size_t size = 0;
    ssize_t got = 0;
    while ((got = read(file, buffer.data() + size, buffer.size() - size)) > 0)
        size += static_cast<std::size_t>(got);
    close(file);
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < size; ++i)
        lineEnds +=
            buffer[i] == '\n' || (buffer[i] == '\r' && (i + 1 == size || buffer[i + 1] != '\n'));
    return lineEnds;
}

} // namespace

// One press of "Вверх" against the floor, side by side: each iteration reads the
// same list once through the floor and once through the draw, so that both see the
// same state of a shared machine. The time reported is the draw's, "floor" is the
// floor's time per iteration, and "ratio" the draw's time over the floor's.
// Argument: the list's size in bytes, of 12-letter words.
static void BM_DrawWordVsFloor(benchmark::State& state)
{
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const int wordCount =
        std::min(WordCountAtCapacity(MaxRowLength), static_cast<int>(bytes / (MaxRowLength + 2)));
    const std::string list = MakeWordList(wordCount, MaxRowLength);
    const BenchFolder folder;
    const std::string name = WordListName(MaxRowLength);
    folder.Write(name, list);

    std::vector<char> buffer(list.size() + 1);
    LineStore store;
    RandomGenerator random(1);
    Clock::duration draw{}, floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ReadAndScan(name.c_str(), buffer));
        const auto floorDone = Clock::now();
        benchmark::DoNotOptimize(DrawWord(MaxRowLength, store, random));
        const auto drawDone = Clock::now();
        floor += floorDone - start;
        draw += drawDone - floorDone;
        state.SetIterationTime(std::chrono::duration<double>(drawDone - floorDone).count());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
    state.counters["floor"] = benchmark::Counter(std::chrono::duration<double>(floor).count(),
                                                 benchmark::Counter::kAvgIterations);
    state.counters["ratio"] =
        std::chrono::duration<double>(draw).count() / std::chrono::duration<double>(floor).count();
}
BENCHMARK(BM_DrawWordVsFloor)
    ->Arg(1 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Arg(WordListCapacity)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
