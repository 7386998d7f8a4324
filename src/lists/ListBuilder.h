#pragma once

#include "game/BoardRows.h"
#include "game/Exception.h"

#include <QString>

#include <array>
#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct SourceLine {
    int Line;            // counted from 1
    std::string Message; // UTF-8
};

// The words of a source list, ready for the game: Windows-1251 capitals, each once.
struct SourceWords {
    std::array<std::set<std::string>, RowCount> ByLength; // [0] holds the MinRowLength words
    std::vector<SourceLine> Dropped;                      // what cannot be a word, and why
    int Repeats = 0;

    const std::set<std::string>& OfLength(int rowLength) const;
    int Count() const;
};

// Reads a plain list of words in any case, Ё allowed, one or several to a line between
// blanks, commas and semicolons; blank lines and lines starting with # are ignored. Each
// word becomes upper case with Ё written as Е.
SourceWords ReadSourceWords(const QString& text);

// A fault of one file: the file is named apart from the message, for each caller to show its
// own way.
class EListFileError : public Exception
{
public:
    EListFileError(std::filesystem::path file, std::string message)
        : Exception(std::move(message)), File(std::move(file))
    {
    }
    std::filesystem::path File;
};

// The words of one row of a game, and whether they are the source's or the bundled list's.
struct RowList {
    std::set<std::string> Words;
    bool FromSource = false;
};
using GameLists = std::array<RowList, RowCount>; // [0] for the MinRowLength row

// The ten lists of a game: a row with at least one source word of its length plays the
// source's words alone; a row without plays the words of the bundled list of its length, read
// from `bundledFolder`. Throws Exception when the source has no word at all, and
// EListFileError when a bundled list that is needed cannot be read or is faulty.
GameLists FillRows(const SourceWords& words, const std::filesystem::path& bundledFolder);

// Which rows play the source's words and which the bundled ones, in a sentence.
std::string DescribeRows(const GameLists& lists);

// The list file of the given words (at least one) as the build writes it: the words in
// alphabetical order, CR LF line ends, the first word once more at the end, since the last
// word before "." is never drawn, and then the "." line.
std::string RenderList(const std::set<std::string>& words);

// True when the bytes are exactly what RenderList writes for some words: a file this tool
// wrote and nobody has changed since. Only such a file is replaced without --force.
bool IsBuiltList(std::string_view bytes);

// The lists in the folder that a build may not replace: those this tool did not write.
std::vector<std::filesystem::path> ListsNotBuiltHere(const std::filesystem::path& folder);

// What a folder holds after a build that failed.
enum class FolderHolds {
    OldLists, // its lists as they were before, byte for byte
    NoLists,  // none, as before
    Unknown,  // the disk failed while the old lists were being put back
};

// What a folder holds before a build: old lists, or none.
FolderHolds ListsIn(const std::filesystem::path& folder);

// The end of a message about a build that failed: "Ничего не записано: …".
std::string DescribeFolderAfterFailure(FolderHolds holds);

// A write of the set that failed, naming the file at fault and saying what the folder holds.
class EListSetError : public EListFileError
{
public:
    EListSetError(const EListFileError& cause, FolderHolds holds)
        : EListFileError(cause), Holds(holds)
    {
    }
    FolderHolds Holds;
};

// Writes 3.txt ... 12.txt into the folder, making it if need be: the whole set, or, where
// anything fails, none, the folder keeping what it held. The new set is written in full,
// flushed to the disk, in a hidden folder inside the folder; then each list takes the place
// of the old one in one rename, so that a game drawing meanwhile reads each list whole, old
// or new. Throws EListSetError for the file or folder that could not be written.
void WriteLists(const std::filesystem::path& folder, const GameLists& lists);

// Builds 3.txt ... 12.txt in the folder from the source list, filling rows without source
// words from the bundled lists, reporting dropped words and errors as "file:line: ..." to
// `faults` and each file written to `out`. Writes nothing unless every list can be written,
// and then says what the folder holds.
// Returns the process's exit code: 0 or 1.
int RunBuild(const std::filesystem::path& source, const std::filesystem::path& folder,
             const std::filesystem::path& bundledFolder, bool force, std::ostream& out,
             std::ostream& faults);
