#pragma once

#include "game/BoardRows.h"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The first stage of a teacher's lists: the words as the teacher wrote them.

struct SourceLine {
    int Line;            // counted from 1
    std::string Message; // UTF-8
};

// The words of a source list, ready for the game: Windows-1251 capitals, each once.
struct SourceWords {
    std::array<std::set<std::string>, RowCount> ByLength; // [0] holds the MinRowLength words
    std::vector<SourceLine> Dropped;                      // what cannot be a word, and why
    int Repeats = 0;

    const std::set<std::string>& OfLength(int rowLength) const;
    int Count() const;
};

// The index of a row's entry in the tables of ten: [0] for the MinRowLength row.
constexpr std::size_t RowIndex(int rowLength)
{
    return static_cast<std::size_t>(rowLength - MinRowLength);
}

// Reads a plain list of words in UTF-8, in any case, Ё allowed, one or several to a line
// between blanks, commas and semicolons; blank lines and lines starting with # are ignored.
// Each word becomes upper case with Ё written as Е.
SourceWords ReadSourceWords(std::string_view utf8);
