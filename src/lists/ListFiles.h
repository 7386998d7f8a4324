#pragma once

#include "game/Exception.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The few file operations a set of lists and a page are put in place with, each checked to
// its end and each failure told as its cause, in Russian. One source per platform: POSIX
// calls on Linux, the Win32 file API on Windows. All throw EListFileError naming the file
// they were given.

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

// Why the system refused a file operation, as far as a teacher can act on it.
enum class FileCause { NoRoom, ReadOnly, NotAllowed, Gone, NameTooLong, NotAFolder, Other };

// The cause in words: "на диске не хватило места", …; `code` is the system's own number,
// told only when the cause is none of the known ones.
std::string DescribeCause(FileCause cause, long code);

// Writes a new file with the bytes, to its end: every byte written, flushed to the disk and
// the file closed. A file of that name must not exist. On failure no file is left.
void WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

// Makes one folder; its parent must exist. False when it already exists as a folder, as when
// another build made it a moment before.
bool MakeFolder(const std::filesystem::path& folder);

// Keeps `target` as `backup` (in the same folder or below): a second name for the same file
// where the file system has them, a copy where it has not (FAT). False when there is no
// target to keep.
bool KeepOld(const std::filesystem::path& target, const std::filesystem::path& backup);

// KeepOld's way where the file system has no second names: the target's bytes copied into a
// new file `backup`, a failure named as the target it keeps.
void CopyAsBackup(const std::filesystem::path& target, const std::filesystem::path& backup);

// Puts `from` in the place of `to` in one step, so that a reader opening `to` meanwhile gets
// the file before or the one after, whole.
void MoveInto(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file; one that is already gone is no fault.
void RemoveFile(const std::filesystem::path& file);

// Makes the renames within a folder last through a power cut, where the system needs it.
void SyncFolder(const std::filesystem::path& folder);

// True when the path names a symbolic link (or, on Windows, any reparse point).
bool IsLink(const std::filesystem::path& path);

// One writer of a folder's lists at a time, across processes: held from construction to
// destruction, through a lock the system keeps on a file in the folder, which it lets go
// the moment its holder ends in any way, a crash or kill included, and which FAT, NTFS and
// ext4 all keep. Throws EFolderInUse when another holds it.
class EFolderInUse : public EListFileError
{
public:
    using EListFileError::EListFileError;
};

class FolderLock
{
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    std::filesystem::path file_;
    std::intptr_t handle_;
};

// The lock's file, hidden on Linux.
inline constexpr std::string_view FolderLockName = ".bukvolaz-lists.lock";
// What EFolderInUse says.
inline constexpr std::string_view FolderInUse =
    "в эту папку сейчас записывает списки другая сборка (окно «Букволаз — свои слова» или "
    "команда build): дождитесь её конца и попробуйте снова";
