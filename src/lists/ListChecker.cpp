#include "ListChecker.h"

#include "ListText.h"
#include "game/BoardRows.h"
#include "game/Exception.h"
#include "game/Letters.h"
#include "wordlists/DrawWord.h"
#include "wordlists/WordListFile.h"

#include <algorithm>
#include <ostream>
#include <span>

namespace
{

std::string_view TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Why the byte at the given position cannot stand in a word, in words a list maker knows.
std::string DescribeNonLetter(std::string_view word, std::size_t position)
{
    const auto byte = static_cast<unsigned char>(word[position]);
    const std::string where = " (знак " + std::to_string(position + 1) + ")";
    if (byte == 0xA8 || byte == 0xB8)
        return "буква Ё" + where + ": в списках её пишут как Е";
    if (byte >= 0xE0)
        return "строчная буква «" + ShownText(word.substr(position, 1)) + "»" + where +
               ": нужны заглавные";
    if (byte == ' ' || byte == '\t')
        return "пробел" + where;
    if (byte < 0x20 || byte == 0x7F || byte == 0x98)
        return "управляющий байт " + std::to_string(byte) + where;
    return "знак «" + ShownText(word.substr(position, 1)) + "»" + where;
}

void CheckWord(std::string_view word, int line, int rowLength, ListCheck& check)
{
    if (word.empty()) {
        check.Faults.push_back({line, ListFaultKind::EmptyLine, "пустая строка среди слов"});
        return;
    }
    const auto nonLetter = std::ranges::find_if_not(
        word, [](char c) { return IsLetterCode(static_cast<unsigned char>(c)); });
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

void PrintFault(std::ostream& out, const std::string& file, const ListFault& fault)
{
    out << file;
    if (fault.Line > 0)
        out << ':' << fault.Line;
    out << (fault.IsWarning() ? ": предупреждение: " : ": ошибка: ") << fault.Message << '\n';
}

} // namespace

bool ListFault::IsWarning() const
{
    return Kind == ListFaultKind::LastWordNeverDrawn || Kind == ListFaultKind::BeyondDrawRange;
}

bool ListCheck::HasErrors() const
{
    return std::ranges::any_of(Faults, [](const ListFault& f) { return !f.IsWarning(); });
}

ListCheck CheckList(std::string_view bytes, int rowLength)
{
    ListCheck check;
    const ByteOrderMark* byteOrderMark = LeadingByteOrderMark(bytes);
    if (byteOrderMark)
        check.Faults.push_back({1, ListFaultKind::ByteOrderMark,
                                "файл начинается с метки порядка байтов (BOM); игра читает "
                                "Windows-1251 без неё"});

    const std::vector<std::string_view> lines =
        SplitLines(bytes.substr(byteOrderMark ? byteOrderMark->Bytes.size() : 0));
    const auto terminator = std::ranges::find(lines, ListTerminator);
    const int wordCount = static_cast<int>(terminator - lines.begin());
    // Only the words and the "." line are ever read; what follows may hold anything.
    const std::span<const std::string_view> words(lines.begin(), terminator);

    // Every word of a UTF-8 list would fail on its letters: one fault says it all. Words
    // in Windows-1251 capitals are never valid UTF-8, since their bytes 0xC0..0xDF open a
    // UTF-8 sequence that only bytes 0x80..0xBF continue.
    const auto firstNonAscii = std::ranges::find_if(words, HasNonAscii);
    const bool utf8 =
        firstNonAscii != words.end() && std::ranges::all_of(words, [](std::string_view word) {
            return DecodeUtf8(word).has_value();
        });
    if (utf8)
        check.Faults.push_back({static_cast<int>(firstNonAscii - words.begin()) + 1,
                                ListFaultKind::Utf8Text,
                                "файл сохранён в UTF-8, а игра читает Windows-1251: сохраните его "
                                "в кодировке Windows-1251 (cp1251)"});

    for (int i = 0; i < wordCount; ++i) {
        const std::string_view word = words[static_cast<std::size_t>(i)];
        if (word.find('\0') != std::string_view::npos)
            check.Faults.push_back({i + 1, ListFaultKind::NulByte,
                                    "нулевой байт: это не текст в Windows-1251 (может быть, "
                                    "файл в UTF-16?)"});
        else if (!utf8)
            CheckWord(word, i + 1, rowLength, check);
    }

    if (terminator == lines.end()) {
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
        if (!utf8 && drawable < wordCount && std::ranges::find(drawn, words.back()) == drawn.end())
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
    std::ranges::stable_sort(check.Faults, {}, &ListFault::Line);
    return check;
}

int RunCheck(const std::filesystem::path& folder, std::ostream& out, std::ostream& faults)
{
    bool anyErrors = false;
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const std::filesystem::path path = folder / WordListName(rowLength);
        const std::string file = ShownPath(path);
        ListCheck check;
        try {
            check = CheckList(ReadInputFile(path), rowLength);
        } catch (const Exception& error) {
            check.Faults.push_back({0, ListFaultKind::CannotRead, error.Message()});
        }
        for (const ListFault& fault : check.Faults)
            PrintFault(faults, file, fault);
        if (check.HasErrors())
            anyErrors = true;
        else
            out << file << ": ok, слов в игре: " << check.DrawableWords << '\n';
    }
    return anyErrors ? 1 : 0;
}
