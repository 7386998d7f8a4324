#pragma once

#include <array>
#include <string>

// The staircase: ten rows of 3 to 12 cells, the 3-cell row on top. Cells are
// numbered 1..75 from the top row down and left to right within a row, which is
// the numbering of the window's Edit1..Edit75.
inline constexpr int MinRowLength = 3;
inline constexpr int MaxRowLength = 12;
inline constexpr int RowCount = MaxRowLength - MinRowLength + 1;

struct BoardRow {
    int Length;    // also the row's name: "the 12-cell row"
    int FirstCell; // cell number of the leftmost cell
    int LastCell;
    int Start; // RevealedCount when every longer row is complete and none of this one is
    int End;   // RevealedCount when this row is complete: the next shorter row's start

    constexpr int Cell(int position) const { return FirstCell + position; }
    // "Вверх" chooses this row while the count lies in [Start, End).
    constexpr bool Holds(int revealedCount) const
    {
        return revealedCount >= Start && revealedCount < End;
    }
    std::string WordList() const;
};

// Every row's numbers follow from its length alone: the rows above it hold
// 3 + 4 + ... + (n-1) cells and the rows below it the rest of the 75.
constexpr BoardRow MakeBoardRow(int length)
{
    const int firstCell = length * (length - 1) / 2 - 2;
    const int start = 78 - length * (length + 1) / 2;
    return {length, firstCell, firstCell + length - 1, start, start + length};
}

// Bottom row first: the order in which the game climbs.
inline constexpr std::array<BoardRow, RowCount> BoardRows = [] {
    std::array<BoardRow, RowCount> rows{};
    for (int i = 0; i < RowCount; ++i)
        rows[i] = MakeBoardRow(MaxRowLength - i);
    return rows;
}();

// Cells on the board; the game is won when RevealedCount reaches it.
inline constexpr int CellCount = BoardRows.back().End;

// The word list of the row of the given length: "12.txt" for the bottom row.
std::string WordListName(int rowLength);

// The row that "Вверх" plays at this count, or nullptr once the board is full.
const BoardRow* RowForRevealedCount(int revealedCount);

// True exactly when the count stands at the first cell of some row, the only
// moments at which "Вверх" is offered.
bool IsRowStart(int revealedCount);
