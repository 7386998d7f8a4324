/*
 * Checks the bytes of a word list against the format the game reads and gathers the faults with
 * their line numbers. CheckList cuts off a byte order mark, takes the lines before "." as words
 * and hands them to CheckWord, unless the text is UTF-8, which is reported once. It then judges
 * how the list ends and how many words a draw can reach. Faults come back sorted by line, and
 * ListFault::IsWarning parts those that leave a list playable from those that make HasErrors true.
 */
#include "ListChecker.h"

#include "ListText.h"
#include "game/BoardRows.h"
#include "game/Exception.h"
#include "game/Letters.h"
#include "wordlists/DrawWord.h"
#include "wordlists/Win1251.h"
#include "wordlists/WordListFile.h"

#include <algorithm>
#include <span>

namespace
{

std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    // Without this return, text made of blanks alone would pass npos to substr, which throws.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Why the byte at the given position cannot stand in a word, in words a list maker knows.
std::string DescribeNonLetter(std::string_view word, std::size_t position)
{
    const auto byte = static_cast<unsigned char>(word[position]);
    const char32_t character = Win1251Character(byte);
    const std::string where = " (знак " + std::to_string(position + 1) + ")";
    // The small ё needs its own test: U+0451 lies beyond я, U+044F, and would miss the lowercase
    // range below.
    if (character == U'Ё' || character == U'ё')
        return "буква Ё" + where + ": в списках её пишут как Е";
    if (character >= U'а' && character <= U'я')
        return "строчная буква «" + ShownText(word.substr(position, 1)) + "»" + where +
               ": нужны заглавные";
    // Has to come before the control range, which includes the tab (0x09) and would report it as a
    // control byte.
    if (character == U' ' || character == U'\t')
        return "пробел" + where;
    if (character < 0x20 || (character >= 0x7F && character <= 0x9F))
        return "управляющий байт " + std::to_string(byte) + where;
    return "знак «" + ShownText(word.substr(position, 1)) + "»" + where;
}

// Adds at most one fault for a line, the first that applies: empty, then letters, then length. In
// a list of length 4, «КОТ2» is told of its «2» and «КОТ» of its length of 3.
void CheckWord(std::string_view word, int line, int rowLength, ListCheck& check)
{
    if (word.empty()) {
        check.Faults.push_back({line, ListFaultKind::EmptyLine, "пустая строка среди слов"});
        return;
    }
    const auto nonLetter = std::find_if_not(word.begin(), word.end(), [](char c) {
        return IsLetterCode(static_cast<unsigned char>(c));
    });
    if (nonLetter != word.end()) {
        // A terminator with a stray space is a word to the game, and a word that can
        // never be completed.
        const bool looksLikeTerminator = TrimBlanks(word) == ListTerminator;
        const std::string what =
            looksLikeTerminator
                ? "строка конца списка должна состоять из одной точки, без пробелов"
                : DescribeNonLetter(word, static_cast<std::size_t>(nonLetter - word.begin())) +
                      "; в словах бывают только заглавные буквы А–Я без Ё";
        check.Faults.push_back(
            {line, ListFaultKind::NotALetter, "«" + ShownText(word) + "»: " + what});
        return;
    }
    if (std::ssize(word) != rowLength)
        check.Faults.push_back({line, ListFaultKind::WrongLength,
                                "«" + ShownText(word) + "»: длина " + std::to_string(word.size()) +
                                    ", а в этом списке все слова длины " +
                                    std::to_string(rowLength)});
}

} // namespace

bool ListFault::IsWarning() const
{
    // Kinds not named here count as errors, so a new kind of warning has to be added to this line.
    return Kind == ListFaultKind::LastWordNeverDrawn || Kind == ListFaultKind::BeyondDrawRange;
}

bool ListCheck::HasErrors() const
{
    return std::any_of(Faults.begin(), Faults.end(),
                       [](const ListFault& f) { return !f.IsWarning(); });
}

ListCheck CheckList(std::string_view bytes, int rowLength)
{
    ListCheck check;
    const ByteOrderMark* byteOrderMark = LeadingByteOrderMark(bytes);
    if (byteOrderMark)
        check.Faults.push_back({1, ListFaultKind::ByteOrderMark,
                                "файл начинается с метки порядка байтов (BOM); игра читает "
                                "Windows-1251 без неё"});

    // The mark is cut off so that the first word is judged without it and does not earn a second
    // fault.
    const std::vector<std::string_view> lines =
        SplitLines(bytes.substr(byteOrderMark ? byteOrderMark->Bytes.size() : 0));
    // Without a "." line this is end(): every line is then checked as a word, and NoTerminator is
    // added further down.
    const auto terminator = std::find(lines.begin(), lines.end(), ListTerminator);
    const int wordCount = static_cast<int>(terminator - lines.begin());
    // Only the words and the "." line are ever read; what follows may hold anything.
    const std::span<const std::string_view> words(lines.data(),
                                                  static_cast<std::size_t>(wordCount));

    // Every word of a UTF-8 list would fail on its letters: one fault says it all. Words
    // in Windows-1251 capitals are never valid UTF-8, since their bytes 0xC0..0xDF open a
    // UTF-8 sequence that only bytes 0x80..0xBF continue.
    const auto firstNonAscii = std::find_if(words.begin(), words.end(), HasNonAscii);
    // Asks for at least one non-ASCII word, since plain ASCII is valid UTF-8 too and tells nothing
    // about the encoding.
    const bool utf8 =
        firstNonAscii != words.end() && std::all_of(words.begin(), words.end(), IsUtf8);
    if (utf8)
        check.Faults.push_back({static_cast<int>(firstNonAscii - words.begin()) + 1,
                                ListFaultKind::Utf8Text,
                                "файл сохранён в UTF-8, а игра читает Windows-1251: сохраните его "
                                "в кодировке Windows-1251 (cp1251)"});

    for (int i = 0; i < wordCount; ++i) {
        const std::string_view word = words[static_cast<std::size_t>(i)];
        // Looked for in UTF-8 text as well, where a zero byte is valid. A line that has one skips
        // CheckWord, so its letters are not reported on top.
        if (word.find('\0') != std::string_view::npos)
            check.Faults.push_back({i + 1, ListFaultKind::NulByte,
                                    "нулевой байт: это не текст в Windows-1251 (может быть, "
                                    "файл в UTF-16?)"});
        else if (!utf8)
            CheckWord(word, i + 1, rowLength, check);
    }

    if (terminator == lines.end()) {
        // std::max keeps the line number at 1 when there are no words. Here and in the next branch
        // DrawableWords stays 0.
        check.Faults.push_back({std::max(1, wordCount), ListFaultKind::NoTerminator,
                                "нет строки «.», которой кончается список"});
    } else if (const int drawable = static_cast<int>(DrawableWords(words.size())); drawable == 0) {
        check.Faults.push_back(
            {wordCount + 1, ListFaultKind::TooFewWords,
             "слов перед строкой «.»: " + std::to_string(wordCount) + ", а нужно хотя бы два"});
    } else {
        // The last word lies past the draw's reach; it still plays where it also stands
        // within it.
        const auto drawn = words.first(static_cast<std::size_t>(drawable));
        if (!utf8 && drawable < wordCount &&
            std::find(drawn.begin(), drawn.end(), words.back()) == drawn.end())
            check.Faults.push_back({wordCount, ListFaultKind::LastWordNeverDrawn,
                                    "последнее слово перед «.», «" + ShownText(words.back()) +
                                        "», в игре не выпадает никогда: поставьте после него "
                                        "ещё одно слово"});
        // Words cut off by the generator's range before the end's undrawn ones.
        if (drawable < wordCount - static_cast<int>(NeverDrawnAtEnd))
            check.Faults.push_back({drawable + 1, ListFaultKind::BeyondDrawRange,
                                    "слова с этой строки и ниже не выпадают никогда: случайный "
                                    "выбор достаёт только до строки " +
                                        std::to_string(drawable)});
        check.DrawableWords = drawable;
    }
    // Faults were added kind by kind: LastWordNeverDrawn, on the last word, goes in before
    // BeyondDrawRange, which points further up. The sort is stable, so faults of one line keep the
    // order in which they were found.
    std::stable_sort(check.Faults.begin(), check.Faults.end(),
                     [](const ListFault& a, const ListFault& b) { return a.Line < b.Line; });
    return check;
}
