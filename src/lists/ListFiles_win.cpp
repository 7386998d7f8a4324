#include "ListFiles.h"

#include "ListBuilder.h"

#include <windows.h>

#include <algorithm>

namespace
{

FileCause CauseOf(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileCause::NoRoom;
    case ERROR_WRITE_PROTECT:
        return FileCause::ReadOnly;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return FileCause::NotAllowed;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_INVALID_DRIVE:
        return FileCause::Gone;
    case ERROR_FILENAME_EXCED_RANGE:
        return FileCause::NameTooLong;
    case ERROR_DIRECTORY:
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return FileCause::NotAFolder;
    default:
        return FileCause::Other;
    }
}

// NTFS, FAT and exFAT all take names of up to 255 UTF-16 units.
constexpr std::size_t LongestName = 255;

bool HasNameTooLong(const std::filesystem::path& file)
{
    return std::any_of(file.begin(), file.end(), [](const std::filesystem::path& name) {
        return name.native().size() > LongestName;
    });
}

[[noreturn]] void Fail(const std::filesystem::path& file, DWORD error)
{
    // Windows (and Wine) may tell a name too long as a path not found.
    const FileCause cause = HasNameTooLong(file) ? FileCause::NameTooLong : CauseOf(error);
    throw EListFileError(file, DescribeCause(cause, static_cast<long>(error)));
}

void WriteAll(const std::filesystem::path& path, std::string_view bytes)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        Fail(path, GetLastError());
    DWORD error = ERROR_SUCCESS;
    while (!bytes.empty() && error == ERROR_SUCCESS) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr))
            error = GetLastError();
        bytes.remove_prefix(written);
    }
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file))
        error = GetLastError();
    if (!CloseHandle(file) && error == ERROR_SUCCESS)
        error = GetLastError();
    if (error != ERROR_SUCCESS)
        Fail(path, error);
}

} // namespace

void WriteNewFile(const std::filesystem::path& path, std::string_view bytes)
{
    try {
        WriteAll(path, bytes);
    } catch (const EListFileError&) {
        DeleteFileW(path.c_str());
        throw;
    }
}

void MakeFolder(const std::filesystem::path& folder)
{
    if (!CreateDirectoryW(folder.c_str(), nullptr))
        Fail(folder, GetLastError());
}

bool ReplaceKeepingOld(const std::filesystem::path& staged, const std::filesystem::path& target,
                       const std::filesystem::path& backup)
{
    if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND)
            Fail(target, error);
        if (!MoveFileExW(staged.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
            Fail(target, GetLastError());
        return false;
    }
    // The old file becomes the backup and the new one takes its name, its attributes and
    // its security in the same call.
    if (!ReplaceFileW(target.c_str(), staged.c_str(), backup.c_str(),
                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        const DWORD error = GetLastError();
        // The old file was moved to the backup, the new one could not follow: the old one
        // goes back.
        if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
            MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
        Fail(target, error);
    }
    return true;
}

void MoveInPlace(const std::filesystem::path& staged, const std::filesystem::path& target)
{
    if (!MoveFileExW(staged.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        Fail(target, GetLastError());
}

void RestoreOld(const std::filesystem::path& backup, const std::filesystem::path& target)
{
    MoveInPlace(backup, target);
}

void RemoveFile(const std::filesystem::path& file)
{
    if (!DeleteFileW(file.c_str()))
        Fail(file, GetLastError());
}

void SyncFolder(const std::filesystem::path&)
{
    // Every move is made with MOVEFILE_WRITE_THROUGH or by ReplaceFileW, which NTFS
    // journals; a folder has no buffers of its own to flush.
}
