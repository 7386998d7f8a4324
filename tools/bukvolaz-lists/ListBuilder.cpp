/*
 * Turns a teacher's text of words into one word list file for each row length. RunBuild leads the
 * way: the text is decoded and sorted by length into SourceWords, FillRows takes the bundled list
 * for any length the text lacks, and WriteLists renders and saves the rows. Reading, filling and
 * the check for lists made elsewhere all come before the first write, so their failures leave the
 * folder as it was. RenderList gives the same bytes for the same set of words, and IsBuiltList
 * relies on that to recognise the tool's own lists.
 */
#include "ListBuilder.h"

#include "ListChecker.h"
#include "ListText.h"
#include "framework/Win1251.h"
#include "wordlists/DrawWord.h"
#include "wordlists/WordListFile.h"

#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <numeric>
#include <optional>
#include <ostream>

namespace
{

// Part of what IsBuiltList compares: with another line end, lists written before would count as
// foreign.
constexpr std::string_view LineEnd = "\r\n";

// Why an upper-cased source word cannot be a word of the game, or nothing when it can.
std::optional<std::string> WhyNotAWord(const QString& word)
{
    // Ё lies outside А to Я in Unicode, as small letters do, so the caller has to upper-case the
    // word and replace Ё first.
    const auto nonLetter =
        std::ranges::find_if_not(word, [](QChar c) { return c >= u'А' && c <= u'Я'; });
    if (nonLetter != word.end())
        return "знак «" + QString(*nonLetter).toStdString() + "» — не русская буква";
    if (word.size() < MinRowLength || word.size() > MaxRowLength)
        return "длина " + std::to_string(word.size()) + ", а слова бывают длины от " +
               std::to_string(MinRowLength) + " до " + std::to_string(MaxRowLength);
    return std::nullopt;
}

// Holds only for lengths from MinRowLength to MaxRowLength; a shorter one would wrap round to a
// huge index.
std::size_t RowIndex(int rowLength)
{
    return static_cast<std::size_t>(rowLength - MinRowLength);
}

// The words a bundled list offers: those a draw reaches.
std::set<std::string> ReadBundledWords(const std::filesystem::path& folder, int rowLength)
{
    const std::filesystem::path path = folder / WordListName(rowLength);
    const std::string why = "ваших слов длины " + std::to_string(rowLength) +
                            " нет, а список игры, который их заменяет, ";
    std::string bytes;
    try {
        bytes = ReadInputFile(path);
    } catch (const Exception& error) {
        // Thrown again with the bundled list's path, so that PrintError names that file and not
        // the teacher's source.
        throw EListFileError(path, why + "не прочитать: " + error.Message());
    }
    const ListCheck check = CheckList(bytes, rowLength);
    // Warnings are let through; the first real error rejects the list.
    const auto fault = std::ranges::find_if_not(check.Faults, &ListFault::IsWarning);
    if (fault != check.Faults.end())
        throw EListFileError(path, why + "испорчен: " + fault->Message);
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const auto wordCount =
        static_cast<std::size_t>(std::ranges::find(lines, ListTerminator) - lines.begin());
    // The set copies the words out of bytes, which the views point into and which ends with this
    // function.
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(DrawableWords(wordCount))};
}

// Writes a temporary file beside the list and renames it into place, so that a game
// drawing meanwhile reads the old list or the new one, never a mix of the two.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    QSaveFile file(TextFromPath(path));
    // Without a commit QSaveFile drops its temporary file, so a failed or short write leaves the
    // old list in place.
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.commit();
}

std::string JoinLengths(const GameLists& lists, bool fromSource)
{
    std::string lengths;
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength)
        if (lists[RowIndex(rowLength)].FromSource == fromSource)
            lengths += (lengths.empty() ? "" : ", ") + std::to_string(rowLength);
    return lengths;
}

// Prints an error as "file: ошибка: ...", the file being the one the error names, if any.
void PrintError(std::ostream& faults, const std::string& file, const Exception& error)
{
    // Null for any other exception, and the file passed by the caller is named instead.
    const auto* fileError = dynamic_cast<const EListFileError*>(&error);
    faults << (fileError ? ShownPath(fileError->File) : file) << ": ошибка: " << error.Message()
           << '\n';
}

// Gives the exit status as well, and is true only while WriteLists has not been called.
int NothingWritten(std::ostream& faults)
{
    faults << "Ничего не записано.\n";
    return 1;
}

} // namespace

const std::set<std::string>& SourceWords::OfLength(int rowLength) const
{
    return ByLength[RowIndex(rowLength)];
}

int SourceWords::Count() const
{
    return std::accumulate(ByLength.begin(), ByLength.end(), 0,
                           [](int sum, const auto& words) { return sum + std::ssize(words); });
}

SourceWords ReadSourceWords(const QString& text)
{
    // The pair comes first in the pattern, or a Windows line end would count as two and the line
    // numbers in the warnings would run ahead.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // As a word processor separates words in a line: blanks of any kind, commas, semicolons.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    SourceWords words;
    const QStringList lines = text.split(lineEnd);
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Only a line that begins with # is a comment; a # further on is taken as part of a word,
        // which is then dropped with a warning.
        if (line.startsWith(u'#'))
            continue;
        for (const QString& written : line.split(separators, Qt::SkipEmptyParts)) {
            // Upper case comes first so that ё is caught too: "ёлка" becomes "ЁЛКА" and then
            // "ЕЛКА". The warning below still quotes the word as it was written.
            const QString word = written.toUpper().replace(u'Ё', u'Е');
            if (const auto reason = WhyNotAWord(word)) {
                words.Dropped.push_back(
                    {i + 1, "пропущено «" + written.toStdString() + "»: " + *reason});
                continue;
            }
            // WhyNotAWord has passed the word, so its length has a row and its letters exist in
            // Windows-1251. The insert fails for a word already there, so "ёлка" after "елка"
            // counts as a repeat.
            if (!words.ByLength[RowIndex(word.size())].insert(ToWin1251(word)).second)
                ++words.Repeats;
        }
    }
    return words;
}

GameLists FillRows(const SourceWords& words, const std::filesystem::path& bundledFolder)
{
    // Otherwise every row would be filled from the bundled lists and the build would pass off the
    // game's own words as a success.
    if (words.Count() == 0)
        throw Exception("нет ни одного слова для игры");
    GameLists lists;
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        RowList& row = lists[RowIndex(rowLength)];
        // One word of a length is enough to replace the whole bundled list for that row; the two
        // are never mixed.
        row.FromSource = !words.OfLength(rowLength).empty();
        row.Words =
            row.FromSource ? words.OfLength(rowLength) : ReadBundledWords(bundledFolder, rowLength);
    }
    return lists;
}

std::string DescribeRows(const GameLists& lists)
{
    const std::string bundled = JoinLengths(lists, false);
    // There is no case for rows that are all bundled, since FillRows refuses a source without
    // words.
    if (bundled.empty())
        return "Ваши слова — во всех рядах.";
    return "Ваши слова — в рядах из " + JoinLengths(lists, true) +
           " букв; слова игры — в рядах из " + bundled + " букв.";
}

// The set must not be empty, because its first word is used as filler. Its order is the order of
// the lines, so the source's own order leaves no trace.
std::string RenderList(const std::set<std::string>& words)
{
    std::string bytes;
    for (const std::string& word : words)
        bytes.append(word).append(LineEnd);
    // A draw does not reach the last lines before the terminator, so copies of the first word
    // stand there and every real word can be drawn.
    for (std::size_t i = 0; i < NeverDrawnAtEnd; ++i)
        bytes.append(*words.begin()).append(LineEnd);
    bytes.append(ListTerminator).append(LineEnd);
    return bytes;
}

bool IsBuiltList(std::string_view bytes)
{
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const auto terminator = std::ranges::find(lines, ListTerminator);
    const std::size_t drawable =
        DrawableWords(static_cast<std::size_t>(terminator - lines.begin()));
    // Also keeps an empty set from RenderList, which needs a first word.
    if (terminator == lines.end() || drawable == 0)
        return false;
    const std::set<std::string> words(lines.begin(),
                                      lines.begin() + static_cast<std::ptrdiff_t>(drawable));
    // Rebuilds the file from its drawable words alone, so a word out of order, a changed filler
    // line, a bare \n or text after the terminator makes it foreign.
    return RenderList(words) == bytes;
}

std::vector<std::filesystem::path> ListsNotBuiltHere(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> lists;
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const std::filesystem::path target = folder / WordListName(rowLength);
        std::error_code error;
        if (!std::filesystem::exists(target, error))
            continue;
        // Stays empty when the read fails, and IsBuiltList refuses empty bytes for want of a
        // terminator, so the file is reported as foreign.
        std::string current;
        try {
            current = ReadInputFile(target);
        } catch (const Exception&) {
            // Unreadable, so certainly not a list this tool wrote.
        }
        if (!IsBuiltList(current))
            lists.push_back(target);
    }
    return lists;
}

void WriteLists(const std::filesystem::path& folder, const GameLists& lists)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error is tested and not the result, which is false for a folder that already exists.
    if (error)
        throw EListFileError(folder, "папку не удалось создать");
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const std::filesystem::path target = folder / WordListName(rowLength);
        if (!WriteFile(target, RenderList(lists[RowIndex(rowLength)].Words)))
            throw EListFileError(target, "файл не удалось записать");
    }
}

int RunBuild(const std::filesystem::path& source, const std::filesystem::path& folder,
             const std::filesystem::path& bundledFolder, bool force, std::ostream& out,
             std::ostream& faults)
{
    const std::string sourceName = ShownPath(source);
    SourceWords words;
    try {
        words = ReadSourceWords(DecodeSourceText(ReadInputFile(source)));
    } catch (const Exception& error) {
        PrintError(faults, sourceName, error);
        return NothingWritten(faults);
    }
    // Dropped words are only warned about; the build goes on and can still return 0.
    for (const SourceLine& line : words.Dropped)
        faults << sourceName << ':' << line.Line << ": предупреждение: " << line.Message << '\n';

    GameLists lists;
    try {
        lists = FillRows(words, bundledFolder);
    } catch (const Exception& error) {
        PrintError(faults, sourceName, error);
        return NothingWritten(faults);
    }
    if (!force) {
        // All foreign lists are gathered before refusing, so that one run names every file in the
        // way.
        const std::vector<std::filesystem::path> foreign = ListsNotBuiltHere(folder);
        for (const std::filesystem::path& list : foreign)
            faults << ShownPath(list)
                   << ": ошибка: файл уже есть, и записан он не этой программой (или изменён "
                      "после неё); чтобы заменить его, добавьте --force\n";
        if (!foreign.empty())
            return NothingWritten(faults);
    }
    try {
        WriteLists(folder, lists);
    } catch (const Exception& error) {
        PrintError(faults, sourceName, error);
        // NothingWritten would be untrue here: the lists are saved one by one, and those before
        // the failure are already replaced.
        return 1;
    }
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const RowList& row = lists[RowIndex(rowLength)];
        out << ShownPath(folder / WordListName(rowLength))
            << ": записан, слов в игре: " << row.Words.size()
            << (row.FromSource ? ", ваши" : ", из списка игры") << '\n';
    }
    out << DescribeRows(lists) << '\n';
    if (words.Repeats > 0)
        out << "Повторов убрано: " << words.Repeats << '\n';
    return 0;
}
