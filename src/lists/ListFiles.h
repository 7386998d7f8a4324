#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The few file operations a set of lists is put in place with, each checked to its end and
// each failure told as its cause, in Russian. One source per platform: POSIX calls on Linux,
// the Win32 file API on Windows. All throw EListFileError naming the file they were given.

// Why the system refused a file operation, as far as a teacher can act on it.
enum class FileCause { NoRoom, ReadOnly, NotAllowed, Gone, NameTooLong, NotAFolder, Other };

// The cause in words: "на диске не хватило места", …; `code` is the system's own number,
// told only when the cause is none of the known ones.
std::string DescribeCause(FileCause cause, long code);

// Writes a new file with the bytes, to its end: every byte written, flushed to the disk and
// the file closed. A file of that name must not exist. On failure no file is left.
void WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

// Makes one folder; its parent must exist.
void MakeFolder(const std::filesystem::path& folder);

// Puts `staged` in the place of `target` in one step, so that a reader opening `target`
// meanwhile gets the old file or the new one, whole. The old file, if there was one, is
// kept as `backup` (on the same file system). Returns whether there was one.
bool ReplaceKeepingOld(const std::filesystem::path& staged, const std::filesystem::path& target,
                       const std::filesystem::path& backup);

// Puts `staged` in the place of `target` in one step, whatever is there: a link in its place
// is itself replaced, never what it points to.
void MoveInPlace(const std::filesystem::path& staged, const std::filesystem::path& target);

// Puts the kept old file back in the place of `target`, in one step.
void RestoreOld(const std::filesystem::path& backup, const std::filesystem::path& target);

void RemoveFile(const std::filesystem::path& file);

// Makes the renames within a folder last through a power cut, where the system needs it.
void SyncFolder(const std::filesystem::path& folder);
