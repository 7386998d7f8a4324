#include "ListFiles.h"

#include <windows.h>

#include <algorithm>
#include <string>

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

bool MakeFolder(const std::filesystem::path& folder)
{
    if (CreateDirectoryW(folder.c_str(), nullptr))
        return true;
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    Fail(folder, error);
}

bool KeepOld(const std::filesystem::path& target, const std::filesystem::path& backup)
{
    if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND)
            Fail(target, error);
        return false;
    }
    if (CreateHardLinkW(backup.c_str(), target.c_str(), nullptr))
        return true;
    // FAT has no hard links: a copy instead.
    CopyAsBackup(target, backup);
    return true;
}

void MoveInto(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        Fail(to, GetLastError());
}

void RemoveFile(const std::filesystem::path& file)
{
    if (!DeleteFileW(file.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
        Fail(file, GetLastError());
}

void SyncFolder(const std::filesystem::path&)
{
    // Every move is made with MOVEFILE_WRITE_THROUGH, which NTFS journals; a folder has no
    // buffers of its own to flush.
}

bool IsLink(const std::filesystem::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A file opened with no sharing at all: a second opener is refused for as long as the
// handle lives, and the system closes it, and deletes the file, however the process ends.
// FAT and NTFS keep it alike.
FolderLock::FolderLock(const std::filesystem::path& folder) : file_(folder / FolderLockName)
{
    const HANDLE lock =
        CreateFileW(file_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (lock == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A file being deleted by the holder that has just ended refuses as access denied.
        if (error == ERROR_SHARING_VIOLATION ||
            (error == ERROR_ACCESS_DENIED &&
             GetFileAttributesW(file_.c_str()) != INVALID_FILE_ATTRIBUTES))
            throw EFolderInUse(folder, std::string(FolderInUse));
        Fail(folder, error);
    }
    handle_ = reinterpret_cast<std::intptr_t>(lock);
}

FolderLock::~FolderLock()
{
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
}
