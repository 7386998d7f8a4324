/*
 * Generates word lists in memory and gives benchmarks a temporary folder to put them in.
 * BenchFolder changes the whole process's current folder, so bare file names resolve there until
 * its destructor restores the previous one.
 */
#include "BenchWordList.h"

#include "game/Letters.h"
#include "wordlists/RandomGenerator.h"
#include "wordlists/WordListFile.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace
{
constexpr std::string_view LineEnd = "\r\n";
}

std::string MakeWordList(int wordCount, int wordLength)
{
    // The fixed seed makes equal arguments give equal bytes.
    RandomGenerator random(1);
    std::string list;
    // Each word takes its letters plus CR LF; the 3 is the "." line with its own CR LF.
    list.reserve(static_cast<std::size_t>(wordCount) * (wordLength + LineEnd.size()) + 3);
    for (int word = 0; word < wordCount; ++word) {
        for (int letter = 0; letter < wordLength; ++letter)
            list += static_cast<char>(FirstLetterCode + random.Next() % LetterCount);
        list += LineEnd;
    }
    list += ListTerminator;
    list += LineEnd;
    return list;
}

int WordCountAtCapacity(int wordLength)
{
    // The closing "." line is set aside first; a 12-letter word then costs 14 bytes, and the
    // division drops any partial word.
    const std::size_t room = WordListCapacity - ListTerminator.size() - LineEnd.size();
    return static_cast<int>(room / (wordLength + LineEnd.size()));
}

BenchFolder::BenchFolder() : previous_(std::filesystem::current_path())
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "bukvolaz-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create a folder from " + pattern);
    // mkdtemp has replaced the X's in place, so pattern now holds the real folder name.
    folder_ = pattern;
    std::filesystem::current_path(folder_);
}

BenchFolder::~BenchFolder()
{
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
}

void BenchFolder::Write(const std::string& name, const std::string& bytes) const
{
    std::ofstream file(folder_ / name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("Cannot write " + (folder_ / name).string());
}
