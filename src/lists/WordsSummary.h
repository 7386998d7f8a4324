#pragma once

#include "SourceWords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What a teacher's window shows of the words in its box, in the same words on every
// backend: a sentence over all, a line for each row, and the lines that did not go in.

// "1 слово", "3 слова", "5 слов": the count and the noun in the Russian form for it.
std::string CountOf(std::int64_t count, const char* one, const char* few, const char* many);

struct RowSummary {
    std::string Text; // "5 букв: 12 слов"
    bool Bundled;     // the game's own list plays the row, so it is marked
};

struct WordsSummary {
    std::string Summary;
    std::array<RowSummary, RowCount> Rows; // [0] for the MinRowLength row
    std::string RefusedTitle;
    std::vector<std::string> Refused; // "строка 4: …"
};

WordsSummary SummarizeWords(const SourceWords& words);

// Until a text is counted, no count of an earlier one is shown as its own: every row and the
// refused words wait, and the sentence says why (CountingNote, or what holds the box).
WordsSummary SummaryWhileCounting(const std::string& why);

inline constexpr const char* CountingNote = "Считаю слова…";
inline constexpr const char* NotCountedYet =
    "Слова ещё считаются: нажмите снова, когда они будут сосчитаны.";
