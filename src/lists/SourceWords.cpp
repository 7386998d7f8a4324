#include "SourceWords.h"

#include "ListText.h"
#include "wordlists/Win1251.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace
{

// As a word processor separates words in a line: blanks of any kind, commas, semicolons.
bool IsSeparator(char32_t c)
{
    return IsBlank(c) || c == U',' || c == U';';
}

// The capital the game spells a Russian letter with, Ё as Е; nothing for any other character.
std::optional<char32_t> GameCapital(char32_t c)
{
    if (c >= U'А' && c <= U'Я')
        return c;
    if (c >= U'а' && c <= U'я')
        return c - (U'а' - U'А');
    if (c == U'Ё' || c == U'ё')
        return U'Е';
    return std::nullopt;
}

// The word in the game's capitals, in UTF-8; or, when a character is no Russian letter or
// the length is out of the rows' range, why it cannot be a word.
struct Spelled {
    std::string Word;
    std::optional<std::string> WhyNot;
};

Spelled Spell(std::string_view written)
{
    Spelled spelled;
    int length = 0;
    for (std::size_t at = 0; at < written.size();) {
        const Utf8Step step = NextUtf8(written, at);
        const std::optional<char32_t> capital = GameCapital(step.Character);
        if (!capital) {
            spelled.WhyNot =
                "знак «" + std::string(written.substr(at, step.Length)) + "» — не русская буква";
            return spelled;
        }
        spelled.Word += Utf8Of(*capital);
        at += step.Length;
        ++length;
    }
    if (length < MinRowLength || length > MaxRowLength)
        spelled.WhyNot = "длина " + std::to_string(length) + ", а слова бывают длины от " +
                         std::to_string(MinRowLength) + " до " + std::to_string(MaxRowLength);
    return spelled;
}

} // namespace

const std::set<std::string>& SourceWords::OfLength(int rowLength) const
{
    return ByLength[RowIndex(rowLength)];
}

int SourceWords::Count() const
{
    return std::accumulate(ByLength.begin(), ByLength.end(), 0, [](int sum, const auto& words) {
        return sum + static_cast<int>(words.size());
    });
}

SourceWords ReadSourceWords(std::string_view text)
{
    SourceWords words;
    // The words that can be played, each ended by a line end, spelled in Windows-1251 in one
    // go at the end.
    std::string playable;
    int lineNumber = 0;
    for (std::size_t start = 0; start <= text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
        std::size_t first = 0;
        bool onlyBlanksBefore = true;
        while (first < line.size()) {
            const Utf8Step step = NextUtf8(line, first);
            if (IsSeparator(step.Character)) {
                onlyBlanksBefore = onlyBlanksBefore && IsBlank(step.Character);
                first += step.Length;
                continue;
            }
            // A line whose first character past its blanks is # is a comment.
            if (onlyBlanksBefore && step.Character == U'#')
                break;
            onlyBlanksBefore = false;
            std::size_t last = first;
            while (last < line.size()) {
                const Utf8Step next = NextUtf8(line, last);
                if (IsSeparator(next.Character))
                    break;
                last += next.Length;
            }
            const std::string_view written = line.substr(first, last - first);
            first = last;
            Spelled spelled = Spell(written);
            if (spelled.WhyNot) {
                words.Dropped.push_back({lineNumber + 1, "пропущено «" + std::string(written) +
                                                             "»: " + *spelled.WhyNot});
                continue;
            }
            playable.append(spelled.Word).append(1, '\n');
        }
    }
    const std::string spelled = Utf8ToWin1251(playable);
    for (std::string_view rest = spelled; !rest.empty();) {
        const std::string_view word = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(word.size() + 1);
        if (!words.ByLength[RowIndex(static_cast<int>(word.size()))].emplace(word).second)
            ++words.Repeats;
    }
    return words;
}
