#include "ListFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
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
    int Release() { return std::exchange(fd_, -1); }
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

bool MakeFolder(const std::filesystem::path& folder)
{
    if (::mkdir(folder.c_str(), 0777) == 0)
        return true;
    const int error = errno;
    struct stat status;
    if (error == EEXIST && ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return false;
    Fail(folder, error);
}

bool KeepOld(const std::filesystem::path& target, const std::filesystem::path& backup)
{
    // The target is gone, or the folder it stands in.
    const auto noTarget = [&target] {
        struct stat status;
        if (::stat(target.parent_path().c_str(), &status) != 0)
            Fail(target, errno);
        return false;
    };
    if (::link(target.c_str(), backup.c_str()) == 0)
        return true;
    const int error = errno;
    if (error == ENOENT)
        return noTarget();
    if (!LinksUnsupported(error))
        Fail(target, error);
    // A file system without second names may refuse one before it looks for the file, as
    // the browser's own does: a missing target is then no old list to keep.
    struct stat status;
    if (::lstat(target.c_str(), &status) != 0 && errno == ENOENT)
        return noTarget();
    CopyAsBackup(target, backup);
    return true;
}

void MoveInto(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail(to, errno);
}

void RemoveFile(const std::filesystem::path& file)
{
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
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

bool IsLink(const std::filesystem::path& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// flock: the kernel keeps it for any local file system, vfat and ntfs3 among them, and lets
// it go with the holder's last descriptor, however the process ends. The file itself is
// removed by its holder at the end; a writer that opened it just before is told by the
// file's identity that it locked a file no longer in the folder, and opens it anew.
FolderLock::FolderLock(const std::filesystem::path& folder) : file_(folder / FolderLockName)
{
    for (;;) {
        Descriptor lock(::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (lock.Get() < 0)
            Fail(folder, errno);
        if (::flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                throw EFolderInUse(folder, std::string(FolderInUse));
            Fail(folder, errno);
        }
        struct stat locked, named;
        if (::fstat(lock.Get(), &locked) != 0)
            Fail(folder, errno);
        if (::stat(file_.c_str(), &named) == 0 && named.st_ino == locked.st_ino &&
            named.st_dev == locked.st_dev) {
            handle_ = lock.Release();
            return;
        }
    }
}

FolderLock::~FolderLock()
{
    ::unlink(file_.c_str());
    ::close(static_cast<int>(handle_));
}
