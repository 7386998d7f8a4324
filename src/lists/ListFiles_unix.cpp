#include "ListFiles.h"

#include "ListBuilder.h"
#include "wordlists/WordListFile.h"

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace
{

FileCause CauseOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileCause::NoRoom;
    case EROFS:
        return FileCause::ReadOnly;
    case EACCES:
    case EPERM:
        return FileCause::NotAllowed;
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO:
    case ESTALE:
        return FileCause::Gone;
    case ENAMETOOLONG:
        return FileCause::NameTooLong;
    case ENOTDIR:
    case EEXIST:
        return FileCause::NotAFolder;
    default:
        return FileCause::Other;
    }
}

[[noreturn]] void Fail(const std::filesystem::path& file, int error)
{
    throw EListFileError(file, DescribeCause(CauseOf(error), error));
}

// The file's descriptor, closed with the object unless closed before.
class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // The last chance for a delayed write error (NFS and the like) to be told.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

void WriteAll(const std::filesystem::path& path, std::string_view bytes)
{
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.Get() < 0)
        Fail(path, errno);
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            Fail(path, errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(file.Get()) != 0 || !file.Close())
        Fail(path, errno);
}

// A file system without hard links (FAT, as on most memory sticks) keeps a copy instead.
bool LinksUnsupported(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == EXDEV;
}

std::string ReadOldFile(const std::filesystem::path& file)
{
    try {
        return ReadWordListFile(file, file.string());
    } catch (const Exception&) {
        throw EListFileError(file, "прежний файл не прочитать, чтобы сохранить его");
    }
}

// The copy is named in a failure as the list it keeps.
void KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy)
{
    try {
        WriteNewFile(copy, ReadOldFile(file));
    } catch (const EListFileError& error) {
        throw EListFileError(file, error.Message());
    }
}

} // namespace

void WriteNewFile(const std::filesystem::path& path, std::string_view bytes)
{
    try {
        WriteAll(path, bytes);
    } catch (const EListFileError&) {
        ::unlink(path.c_str());
        throw;
    }
}

void MakeFolder(const std::filesystem::path& folder)
{
    if (::mkdir(folder.c_str(), 0777) != 0)
        Fail(folder, errno);
}

bool ReplaceKeepingOld(const std::filesystem::path& staged, const std::filesystem::path& target,
                       const std::filesystem::path& backup)
{
    bool existed = true;
    if (::link(target.c_str(), backup.c_str()) != 0) {
        const int error = errno;
        if (error == ENOENT)
            existed = false;
        else if (LinksUnsupported(error))
            KeepCopy(target, backup);
        else
            Fail(target, error);
    }
    if (::rename(staged.c_str(), target.c_str()) != 0)
        Fail(target, errno);
    return existed;
}

void MoveInPlace(const std::filesystem::path& staged, const std::filesystem::path& target)
{
    if (::rename(staged.c_str(), target.c_str()) != 0)
        Fail(target, errno);
}

void RestoreOld(const std::filesystem::path& backup, const std::filesystem::path& target)
{
    MoveInPlace(backup, target);
}

void RemoveFile(const std::filesystem::path& file)
{
    if (::unlink(file.c_str()) != 0)
        Fail(file, errno);
}

void SyncFolder(const std::filesystem::path& folder)
{
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0)
        Fail(folder, errno);
    // Some file systems cannot sync a folder, and say so with EINVAL: nothing to wait for.
    if (::fsync(directory.Get()) != 0 && errno != EINVAL)
        Fail(folder, errno);
    if (!directory.Close())
        Fail(folder, errno);
}
