#pragma once

#include "game/BoardRows.h"

#include <array>
#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct SourceLine {
    int Line;            // counted from 1
    std::string Message; // UTF-8
};

// The words of a source list, ready for the game: Windows-1251 capitals, each once.
struct SourceWords {
    std::array<std::set<std::string>, RowCount> ByLength; // [0] holds the MinRowLength words
    std::vector<SourceLine> Dropped;                      // lines that cannot be words
    std::vector<SourceLine> Errors;                       // lines that are not UTF-8
    int Repeats = 0;

    const std::set<std::string>& OfLength(int rowLength) const;
};

// Reads a plain UTF-8 list: one word a line in any case, Ё allowed, blank lines and lines
// starting with # ignored. Each word becomes upper case with Ё written as Е.
SourceWords ReadSourceWords(std::string_view utf8);

// The list file of the given words (at least one) as the build writes it: the words in
// alphabetical order, CR LF line ends, the first word once more at the end, since the last
// word before "." is never drawn, and then the "." line.
std::string RenderList(const std::set<std::string>& words);

// True when the bytes are exactly what RenderList writes for some words: a file this tool
// wrote and nobody has changed since. Only such a file is replaced without --force.
bool IsBuiltList(std::string_view bytes);

// Builds 3.txt ... 12.txt in the folder from the source list, reporting dropped lines and
// errors as "file:line: ..." to `faults` and each file written to `out`. Writes nothing
// unless every list can be written. Returns the process's exit code: 0 or 1.
int RunBuild(const std::filesystem::path& source, const std::filesystem::path& folder, bool force,
             std::ostream& out, std::ostream& faults);
