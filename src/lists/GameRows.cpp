/*
 * Decides, for each row length, whether the source's words or the bundled list fill the row, and
 * puts that choice into words. FillRows() builds the lists; the RowsFilledBy() overloads reduce
 * either the source or finished lists to the same flags, which JoinRowLengths() and DescribeRows()
 * turn into text.
 */
#include "GameRows.h"

#include "ListFormat.h"
#include "game/Exception.h"

RowsFromSource RowsFilledBy(const SourceWords& words)
{
    RowsFromSource rows{};
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength)
        rows[RowIndex(rowLength)] = !words.OfLength(rowLength).empty();
    return rows;
}

RowsFromSource RowsFilledBy(const GameLists& lists)
{
    RowsFromSource rows{};
    for (std::size_t i = 0; i < lists.size(); ++i)
        rows[i] = lists[i].FromSource;
    return rows;
}

std::string JoinRowLengths(const RowsFromSource& rows, bool fromSource)
{
    // With only rows 3 and 5 filled, true gives "3, 5" and false "4, 6, 7, 8, 9, 10, 11, 12".
    std::string lengths;
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength)
        if (rows[RowIndex(rowLength)] == fromSource)
            lengths += (lengths.empty() ? "" : ", ") + std::to_string(rowLength);
    return lengths;
}

GameLists FillRows(const SourceWords& words, const std::filesystem::path& bundledFolder)
{
    // Without this check an empty source would yield a game of bundled words alone.
    if (words.Count() == 0)
        throw Exception("нет ни одного слова для игры");
    GameLists lists;
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        RowList& row = lists[RowIndex(rowLength)];
        row.FromSource = !words.OfLength(rowLength).empty();
        row.Words =
            row.FromSource ? words.OfLength(rowLength) : ReadBundledWords(bundledFolder, rowLength);
    }
    return lists;
}

std::string DescribeRows(const RowsFromSource& rows)
{
    const std::string bundled = JoinRowLengths(rows, false);
    if (bundled.empty())
        return "Ваши слова — во всех рядах.";
    return "Ваши слова — в рядах из " + JoinRowLengths(rows, true) +
           " букв; слова игры — в рядах из " + bundled + " букв.";
}
