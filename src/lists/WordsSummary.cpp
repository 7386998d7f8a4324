/*
 * Turns the words of a source into the Russian text a window shows. SummarizeWords fills a line
 * for each row length, then the sentence over them and the list of dropped lines;
 * SummaryWhileCounting fills the same structure with waiting text. Both place a row's line through
 * RowIndex, and neither keeps anything between calls.
 */
#include "WordsSummary.h"

#include "GameRows.h"

namespace
{
std::string Letters(int count)
{
    return CountOf(count, "буква", "буквы", "букв");
}
} // namespace

std::string CountOf(std::int64_t count, const char* one, const char* few, const char* many)
{
    // The last two digits decide first, since 11 to 14 take the "many" form whatever their last
    // digit: 21 gives "one" and 22 "few", but 111 and 112 give "many", as do 0 and 5.
    const std::int64_t lastTwo = count % 100, last = count % 10;
    const char* noun = (lastTwo >= 11 && lastTwo <= 14) ? many
                       : last == 1                      ? one
                       : (last >= 2 && last <= 4)       ? few
                                                        : many;
    return std::to_string(count) + ' ' + noun;
}

WordsSummary SummarizeWords(const SourceWords& words)
{
    WordsSummary shown;
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const auto count = static_cast<std::int64_t>(words.OfLength(rowLength).size());
        shown.Rows[RowIndex(rowLength)] = {Letters(rowLength) + ": " +
                                               (count == 0
                                                    ? "ваших слов нет — слова игры"
                                                    : CountOf(count, "слово", "слова", "слов")),
                                           count == 0};
    }
    const std::string bundledRows = JoinRowLengths(RowsFilledBy(words), false);
    shown.Summary = "Ваших слов: " + std::to_string(words.Count()) + '.';
    // With a count of 0 the second sentence is left out, even where row lengths were joined.
    if (words.Count() > 0 && !bundledRows.empty())
        shown.Summary += " В рядах из " + bundledRows + " букв будут слова игры.";
    for (const SourceLine& line : words.Dropped)
        shown.Refused.push_back("строка " + std::to_string(line.Line) + ": " + line.Message);
    shown.RefusedTitle = "Не вошли в игру: " + std::to_string(words.Dropped.size());
    return shown;
}

WordsSummary SummaryWhileCounting(const std::string& why)
{
    // Refused stays empty, and no row is marked as bundled before the count is known.
    WordsSummary shown;
    shown.Summary = why;
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength)
        shown.Rows[RowIndex(rowLength)] = {Letters(rowLength) + ": считаю…", false};
    shown.RefusedTitle = "Не вошли в игру: считаю…";
    return shown;
}
