#pragma once

#include "SourceWords.h"

#include <array>
#include <filesystem>
#include <set>
#include <string>

// The game's ten rows, filled: the teacher's words where there are some, the bundled
// lists' elsewhere.

// The words of one row of a game, and whether they are the source's or the bundled list's.
struct RowList {
    std::set<std::string> Words;
    bool FromSource = false;
};
using GameLists = std::array<RowList, RowCount>; // [0] for the MinRowLength row

// Which rows the teacher's words fill: [0] for the MinRowLength row.
using RowsFromSource = std::array<bool, RowCount>;
RowsFromSource RowsFilledBy(const SourceWords& words);
RowsFromSource RowsFilledBy(const GameLists& lists);

// The lengths of the rows that the source fills (or, with false, that it leaves to the
// game's words), as "3, 5, 12"; empty when there are none.
std::string JoinRowLengths(const RowsFromSource& rows, bool fromSource);

// The ten lists of a game: a row with at least one source word of its length plays the
// source's words alone; a row without plays the words of the bundled list of its length, read
// from `bundledFolder`. Throws Exception when the source has no word at all, and
// EListFileError when a bundled list that is needed cannot be read or is faulty.
GameLists FillRows(const SourceWords& words, const std::filesystem::path& bundledFolder);

// Which rows play the source's words and which the bundled ones, in a sentence.
std::string DescribeRows(const RowsFromSource& rows);
