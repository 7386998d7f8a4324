/*
 * Turns a revealed count into the row it falls in, and a row into its list's file name.
 */
#include "BoardRows.h"

#include <algorithm>

std::string BoardRow::WordList() const
{
    return WordListName(Length);
}

std::string WordListName(int rowLength)
{
    return std::to_string(rowLength) + ".txt";
}

const BoardRow* RowForRevealedCount(int revealedCount)
{
    const auto row =
        std::find_if(BoardRows.begin(), BoardRows.end(),
                     [revealedCount](const BoardRow& r) { return r.Holds(revealedCount); });
    // At 12 the 12-cell row, 0 to 11, is past and the 11-cell row is found; at 75 none is.
    return row == BoardRows.end() ? nullptr : &*row;
}

bool IsRowStart(int revealedCount)
{
    return std::any_of(BoardRows.begin(), BoardRows.end(),
                       [revealedCount](const BoardRow& r) { return r.Start == revealedCount; });
}
