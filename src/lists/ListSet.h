#pragma once

#include "GameRows.h"
#include "ListFiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The set of ten lists in a folder, written whole: a game, a crash, a pulled stick or a
// second build meets last week's ten lists or this week's ten, never a mix.
//
// A build, holding the folder's FolderLock throughout:
//   1. writes the new set, and a second name or a copy of each old list, into the staging
//      folder StagingName, each file flushed;
//   2. renames the staging folder to ReadyName: from this one step on, the new set is
//      complete on the disk, with every old list kept beside it;
//   3. renames each new list into place, and removes ReadyName.
// Where a rename fails, ReadyName is renamed to UndoName and each old list renamed back.
// A run that finds ReadyName finishes putting its lists in place; one that finds UndoName
// finishes putting the old ones back; one that finds StagingName removes it, the lists in
// place never having been touched. So at every moment the folder holds what the next run
// needs, and no old list is removed before the new set is whole in its place.

inline constexpr std::string_view StagingName = ".bukvolaz-lists-new";
inline constexpr std::string_view ReadyName = ".bukvolaz-lists-ready";
inline constexpr std::string_view UndoName = ".bukvolaz-lists-undo";

// A list in the folder that a build may not replace without --force, and why.
struct ForeignList {
    std::filesystem::path File;
    bool Unreadable; // or else written by hand, by another program, or changed since
};

// The lists in the folder that a build may not replace: those this tool did not write.
std::vector<ForeignList> ListsNotBuiltHere(const std::filesystem::path& folder);

// What a folder holds after a build that failed.
enum class FolderHolds {
    OldLists,   // its lists as they were before, byte for byte
    NoLists,    // none, as before
    Unknown,    // the disk failed while the old lists were being put back
    Unfinished, // there were none, and the disk failed while this build's were taken away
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

// A build that a crash, a kill or a pulled stick ended halfway, as it left the folder.
enum class Interrupted {
    None,
    BeforeReplacing, // the lists in place are the old ones, whole
    Replacing,       // some lists may be new and others old
    PuttingBack,     // some old lists may be back and others new
};
Interrupted InterruptedBuildIn(const std::filesystem::path& folder);

// One build's hold on a folder: the folders made, the lock taken, and what an earlier build
// left unfinished finished, in that order; then the new set written whole. Throws
// EFolderInUse while another build holds the folder, and EListSetError for the file or
// folder that could not be made or written.
class ListSetWriter
{
public:
    explicit ListSetWriter(std::filesystem::path folder);
    ~ListSetWriter();
    ListSetWriter(const ListSetWriter&) = delete;
    ListSetWriter& operator=(const ListSetWriter&) = delete;

    // What was found unfinished and how it was finished, in a sentence; nothing when the
    // folder was whole.
    const std::optional<std::string>& Recovered() const { return recovered_; }

    // Writes 3.txt ... 12.txt: the whole set, or, where anything fails, none, the folder
    // keeping what it held.
    void Write(const GameLists& lists);

    // Gives the folder up without writing, removing the folders this build made.
    void Abandon();

private:
    void MakeFolders();
    void Recover();
    void Stage(const GameLists& lists);
    void PutInPlace();
    FolderHolds PutBack();
    void ReleaseAndRemoveMadeFolders();

    const std::filesystem::path folder_;
    std::vector<std::filesystem::path> made_; // the folders this build made, outermost first
    std::optional<FolderLock> lock_;
    std::optional<std::string> recovered_;
    bool hadOld_ = false; // some list was in place before, and is kept while the set is put in
};
