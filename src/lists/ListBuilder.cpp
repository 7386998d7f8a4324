/*
 * Turns a plain list of Russian words into the game's set of list files, one per row length.
 * RunBuild goes in a fixed order: ReadSourceWords sorts the words by length and notes the rejected
 * ones, FillRows completes the set from the bundled lists, ListsNotBuiltHere finds files that a
 * build without --force must not replace, and WriteLists changes the folder last. There
 * ListSetWriter records what it makes and replaces, and undoes it from that record on an
 * EListFileError. RenderList and IsBuiltList are a pair: the second recognises a file by rendering
 * it again.
 */
#include "ListBuilder.h"

#include "ListChecker.h"
#include "ListFiles.h"
#include "ListText.h"
#include "framework/qt/Win1251.h"
#include "wordlists/DrawWord.h"
#include "wordlists/WordListFile.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <ostream>

namespace
{

constexpr std::string_view LineEnd = "\r\n";

// The first character of a word as written whose capital is not a Russian letter, as it
// was written: a whole character, a pair of surrogates among them. Nothing when there is none.
std::optional<QString> FirstNonLetter(QStringView written)
{
    const auto isCapital = [](QChar c) { return (c >= u'А' && c <= u'Я') || c == u'Ё'; };
    for (qsizetype at = 0; at < written.size();) {
        // А to я, and Ё and ё: nearly every character, passed at once.
        if ((written[at] >= u'А' && written[at] <= u'я') || written[at] == u'Ё' ||
            written[at] == u'ё') {
            ++at;
            continue;
        }
        // A high surrogate takes the unit after it along, so that an emoji is quoted whole; one at
        // the very end counts as a single unit, which keeps the slice inside the text.
        const qsizetype size = written[at].isHighSurrogate() && at + 1 < written.size() ? 2 : 1;
        const QString character = written.sliced(at, size).toString();
        // The capital may be several characters long, as ß gives SS, so each of them has to be a
        // Russian letter.
        if (!std::ranges::all_of(character.toUpper(), isCapital))
            return character;
        at += size;
    }
    return std::nullopt;
}

// Why a source word cannot be a word of the game, or nothing when it can: `word` is the word
// `written` upper-cased.
std::optional<std::string> WhyNotAWord(QStringView written, const QString& word)
{
    // Letters come before length: once this passes, a letter is one UTF-16 unit and size() counts
    // letters. With rows of 3 to 12, «кот2» is refused for its «2» although 4 fits, and «як» for
    // its length of 2.
    if (const std::optional<QString> nonLetter = FirstNonLetter(written))
        return "знак «" + nonLetter->toStdString() + "» — не русская буква";
    if (word.size() < MinRowLength || word.size() > MaxRowLength)
        return "длина " + std::to_string(word.size()) + ", а слова бывают длины от " +
               std::to_string(MinRowLength) + " до " + std::to_string(MaxRowLength);
    return std::nullopt;
}

// As a word processor separates words in a line: blanks of any kind, commas, semicolons.
bool IsSeparator(QChar c)
{
    return c.isSpace() || c == u',' || c == u';';
}

std::size_t RowIndex(int rowLength)
{
    // A length below MinRowLength would wrap round to a huge index, so callers keep to
    // MinRowLength..MaxRowLength; with rows from 3, length 5 gives index 2.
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
        // Rethrown with the bundled list's path, so that PrintError blames that file and not the
        // source.
        throw EListFileError(path, why + "не прочитать: " + error.Message());
    }
    const ListCheck check = CheckList(bytes, rowLength);
    // Warnings pass, since such a list still plays. Getting through also means that there is a "."
    // line, at least one drawable word and no byte order mark, which the slicing below relies on.
    const auto fault = std::ranges::find_if_not(check.Faults, &ListFault::IsWarning);
    if (fault != check.Faults.end())
        throw EListFileError(path, why + "испорчен: " + fault->Message);
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const auto wordCount =
        static_cast<std::size_t>(std::ranges::find(lines, ListTerminator) - lines.begin());
    // Words past the draw's reach are left out, since RenderList would bring them within reach.
    // The set also sorts and drops repeats: from ДОМ, КОТ, ДОМ and "." the first two lines give
    // {ДОМ, КОТ}.
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(DrawableWords(wordCount))};
}

// Gives "3, 4, 7", or an empty string when no row has that origin, which DescribeRows uses as its
// test.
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
    // An EListSetError passes this cast too, so a failed write is shown under the file at fault.
    const auto* fileError = dynamic_cast<const EListFileError*>(&error);
    faults << (fileError ? ShownPath(fileError->File) : file) << ": ошибка: " << error.Message()
           << '\n';
}

// The staging folder, inside the lists' folder so that each rename stays on one file
// system; hidden on Linux, and left by no build that ends.
constexpr std::string_view StagingName = ".bukvolaz-lists-new";

std::filesystem::path OldName(int rowLength)
{
    return "old-" + WordListName(rowLength);
}

// One build's write of a set: the new set staged in full, then each list put in place, and,
// where anything fails, the folder put back as it was.
class ListSetWriter
{
public:
    explicit ListSetWriter(std::filesystem::path folder)
        : folder_(std::move(folder)), staging_(folder_ / StagingName)
    {
    }

    // Serves one write per object: the record in made_, stagingMade_ and replaced_ is not reset.
    // PutBack reads from it how far the three steps got, and its answer travels in the
    // EListSetError.
    void Write(const GameLists& lists)
    {
        try {
            MakeFolders();
            Stage(lists);
            PutInPlace();
        } catch (const EListFileError& error) {
            throw EListSetError(error, PutBack());
        }
        std::error_code ignored; // the lists are whole; a leftover is removed by the next build
        std::filesystem::remove_all(staging_, ignored);
    }

private:
    void MakeFolders()
    {
        std::vector<std::filesystem::path> missing;
        std::error_code error;
        // Climbs to the nearest folder that exists, putting each missing one in front, so that
        // parents are made before children: for a/b/c with a present, `missing` becomes a/b,
        // a/b/c. A relative path ends at an empty parent; a root is its own parent, so without the
        // break a missing root would loop for good.
        for (std::filesystem::path folder = folder_;
             !folder.empty() && !std::filesystem::exists(folder, error);
             folder = folder.parent_path()) {
            missing.insert(missing.begin(), folder);
            if (folder == folder.parent_path())
                break;
        }
        for (const std::filesystem::path& folder : missing) {
            MakeFolder(folder);
            made_.push_back(folder);
        }
        // Leftovers must go first, since WriteNewFile needs names that do not exist yet.
        std::filesystem::remove_all(staging_, error);
        try {
            MakeFolder(staging_);
        } catch (const EListFileError& fault) {
            // Named as the lists' folder, the one the user asked for, not the hidden one inside
            // it.
            throw EListFileError(folder_, fault.Message());
        }
        stagingMade_ = true;
    }

    // Writes the whole set before an old list is touched, so a disk that fills up here costs no
    // list.
    void Stage(const GameLists& lists)
    {
        for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
            try {
                WriteNewFile(staging_ / WordListName(rowLength),
                             RenderList(lists[RowIndex(rowLength)].Words));
            } catch (const EListFileError& error) {
                // Named as the list it was to become.
                throw EListFileError(folder_ / WordListName(rowLength), error.Message());
            }
        }
        SyncFolder(staging_);
    }

    // The one moment where some lists may be new and others old: ten renames.
    void PutInPlace()
    {
        for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
            const bool existed =
                ReplaceKeepingOld(staging_ / WordListName(rowLength),
                                  folder_ / WordListName(rowLength), staging_ / OldName(rowLength));
            // Recorded after each replacement: if length 7 fails, replaced_ holds 3 to 6 and
            // PutBack leaves the others alone.
            replaced_.push_back({rowLength, existed});
        }
        SyncFolder(folder_);
    }

    // Puts back the lists already replaced, and removes what this build made.
    FolderHolds PutBack()
    {
        bool whole = true;
        for (auto it = replaced_.rbegin(); it != replaced_.rend(); ++it) {
            const std::filesystem::path target = folder_ / WordListName(it->RowLength);
            try {
                if (it->Existed)
                    RestoreOld(staging_ / OldName(it->RowLength), target);
                else
                    RemoveFile(target);
            } catch (const EListFileError&) {
                // The loop goes on, so that one failure does not keep the remaining lists from
                // being put back.
                whole = false;
            }
        }
        // Returns before the clean-up below, because the staging folder may hold the last copy of
        // a list that could not be restored.
        if (!whole)
            return FolderHolds::Unknown;
        try {
            SyncFolder(folder_);
        } catch (const EListFileError&) {
            // Each list is whole, old, whether or not the disk has it yet.
        }
        std::error_code ignored;
        if (stagingMade_)
            std::filesystem::remove_all(staging_, ignored);
        // Innermost first, and after the staging folder inside them: std::filesystem::remove takes
        // a folder away only when it is empty, so one that has gained other files stays.
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            std::filesystem::remove(*it, ignored);
        return ListsIn(folder_);
    }

    // One list already put in place. With Existed false there was none before, so undoing it means
    // removing the file.
    struct Replaced {
        int RowLength;
        bool Existed;
    };

    // Must stay declared before staging_, whose initialiser reads it: members are initialised in
    // order of declaration.
    const std::filesystem::path folder_;
    const std::filesystem::path staging_;
    std::vector<std::filesystem::path> made_; // the folders this build made, outermost first
    bool stagingMade_ = false;
    std::vector<Replaced> replaced_;
};

// For failures before WriteLists is called, while the lists' folder is still untouched.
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
    SourceWords words;
    // The words that can be played, each ended by a line end: converted to Windows-1251 in
    // one go, since a conversion costs far more to set up than to run.
    QString playable;
    int lineNumber = 0;
    // With `<=` the text after the last line end, even an empty one, is still taken as a line; the
    // step past it then carries `start` beyond size() and ends the loop.
    for (qsizetype start = 0; start <= text.size(); ++lineNumber) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView line = QStringView(text).sliced(start, end - start).trimmed();
        // CR LF is one line end, as is a lone CR or LF; counting it as two would put wrong line
        // numbers into the warnings.
        start = end + (QStringView(text).sliced(end).startsWith(u"\r\n") ? 2 : 1);
        // The line is already trimmed, so a # after leading blanks starts a comment too. A #
        // further along belongs to a word, which is then dropped for it.
        if (line.startsWith(u'#'))
            continue;
        for (qsizetype first = 0; first < line.size();) {
            if (IsSeparator(line[first])) {
                ++first;
                continue;
            }
            qsizetype last = first;
            while (last < line.size() && !IsSeparator(line[last]))
                ++last;
            const QStringView written = line.sliced(first, last - first);
            first = last;
            // The folded form is stored, «ёлка» as ЕЛКА, while the check and its message use the
            // spelling as written.
            const QString word = written.toString().toUpper().replace(u'Ё', u'Е');
            if (const auto reason = WhyNotAWord(written, word)) {
                words.Dropped.push_back(
                    {lineNumber + 1,
                     "пропущено «" + written.toString().toStdString() + "»: " + *reason});
                continue;
            }
            playable.append(word).append(u'\n');
        }
    }
    const std::string spelled = ToWin1251(playable);
    // Windows-1251 has one byte per letter, so word.size() is the length WhyNotAWord has already
    // held within the rows. Each word was appended with its line feed, so `find` succeeds and
    // size() + 1 stays inside the text. «дом, Дом; ДОМ» leaves one word and adds 2 to Repeats.
    for (std::string_view rest = spelled; !rest.empty();) {
        const std::string_view word = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(word.size() + 1);
        if (!words.ByLength[RowIndex(static_cast<int>(word.size()))].emplace(word).second)
            ++words.Repeats;
    }
    return words;
}

GameLists FillRows(const SourceWords& words, const std::filesystem::path& bundledFolder)
{
    if (words.Count() == 0)
        throw Exception("нет ни одного слова для игры");
    GameLists lists;
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        RowList& row = lists[RowIndex(rowLength)];
        // One source word is enough to claim a row. A bundled list is opened just for a row
        // without any, so a missing one does no harm where the source has words of that length.
        row.FromSource = !words.OfLength(rowLength).empty();
        row.Words =
            row.FromSource ? words.OfLength(rowLength) : ReadBundledWords(bundledFolder, rowLength);
    }
    return lists;
}

std::string DescribeRows(const GameLists& lists)
{
    // The sentence in two halves needs at least one row from the source, which FillRows ensures by
    // refusing a source without words.
    const std::string bundled = JoinLengths(lists, false);
    if (bundled.empty())
        return "Ваши слова — во всех рядах.";
    return "Ваши слова — в рядах из " + JoinLengths(lists, true) +
           " букв; слова игры — в рядах из " + bundled + " букв.";
}

std::string RenderList(const std::set<std::string>& words)
{
    std::string bytes;
    // The set runs in byte order, which is alphabetical here because the Windows-1251 bytes of А
    // to Я rise with the alphabet.
    for (const std::string& word : words)
        bytes.append(word).append(LineEnd);
    // Dereferences begin(), so the set must not be empty. {ДОМ, КОТ} becomes ДОМ, КОТ, ДОМ and
    // ".": the copy takes the place the draw does not reach, and КОТ stays drawable.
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
    // Turning away a list without drawable words also keeps an empty set from RenderList.
    if (terminator == lines.end() || drawable == 0)
        return false;
    const std::set<std::string> words(lines.begin(),
                                      lines.begin() + static_cast<std::ptrdiff_t>(drawable));
    // ДОМ, КОТ, ДОМ, "." gives {ДОМ, КОТ} and the same bytes again. КОТ, ДОМ, КОТ, "." is rendered
    // as ДОМ, КОТ, ДОМ, "." and differs, as do bare LF line ends or text after the "." line.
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
        std::string current;
        try {
            current = ReadInputFile(target);
        } catch (const Exception&) {
            // Unreadable, so certainly not a list this tool wrote.
        }
        // After a failed read `current` is still empty; it has no "." line and so counts as
        // foreign.
        if (!IsBuiltList(current))
            lists.push_back(target);
    }
    return lists;
}

// One list found is enough. After a completed undo whatever is found was there before the build,
// so the same test serves then as well. A path that cannot be examined counts as absent.
FolderHolds ListsIn(const std::filesystem::path& folder)
{
    std::error_code ignored;
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength)
        if (std::filesystem::exists(folder / WordListName(rowLength), ignored))
            return FolderHolds::OldLists;
    return FolderHolds::NoLists;
}

std::string DescribeFolderAfterFailure(FolderHolds holds)
{
    switch (holds) {
    case FolderHolds::OldLists:
        return "Ничего не записано: в папке остались прежние списки.";
    case FolderHolds::NoLists:
        return "Ничего не записано: списков в папке нет.";
    case FolderHolds::Unknown:
        break;
    }
    return "Прежние списки вернуть не удалось: проверьте папку командой check.";
}

void WriteLists(const std::filesystem::path& folder, const GameLists& lists)
{
    ListSetWriter(folder).Write(lists);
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
    // Dropped words are warnings: the build goes on with the rest, and they do not change the exit
    // code.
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
        const std::vector<std::filesystem::path> foreign = ListsNotBuiltHere(folder);
        // Names each foreign list before giving up, so that the user sees them together.
        for (const std::filesystem::path& list : foreign)
            faults << ShownPath(list)
                   << ": ошибка: файл уже есть, и записан он не этой программой (или изменён "
                      "после неё); чтобы заменить его, добавьте --force\n";
        if (!foreign.empty())
            return NothingWritten(faults);
    }
    try {
        WriteLists(folder, lists);
    } catch (const EListSetError& error) {
        PrintError(faults, sourceName, error);
        // Unlike the exits above, this one depends on error.Holds, since lists may have been
        // replaced by now, and put back or not.
        faults << DescribeFolderAfterFailure(error.Holds) << '\n';
        return 1;
    }
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const RowList& row = lists[RowIndex(rowLength)];
        // The count is of distinct words; the copy that RenderList adds at the end of the file is
        // not in it.
        out << ShownPath(folder / WordListName(rowLength))
            << ": записан, слов в игре: " << row.Words.size()
            << (row.FromSource ? ", ваши" : ", из списка игры") << '\n';
    }
    out << DescribeRows(lists) << '\n';
    if (words.Repeats > 0)
        out << "Повторов убрано: " << words.Repeats << '\n';
    return 0;
}
