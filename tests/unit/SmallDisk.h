#pragma once

// A disk that fills up for real: a tmpfs of a few pages, mounted in a user and mount
// namespace of the test program's own, so that no privilege is needed and nothing outside
// the program sees it. Linux only; elsewhere there is none, and the tests skip.

#include <QString>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

inline bool WriteProcFile(const char* path, const std::string& text)
{
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return close(file) == 0 && written;
}
#endif

// Enters a user and mount namespace in which the program may mount, as
// `unshare --user --map-root-user --mount` does. Must be called while the program has a
// single thread, before the application object. False where the system allows none.
inline bool EnterOwnMountNamespace()
{
#ifdef Q_OS_LINUX
    const std::string user = std::to_string(getuid()), group = std::to_string(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", "0 " + user + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + group + " 1"))
        return false;
    // Mounts made here stay here.
    return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
#else
    return false;
#endif
}

// A tmpfs with room for the given number of pages: a small file takes one page whole.
class SmallDisk
{
public:
    explicit SmallDisk(int pages)
    {
#ifdef Q_OS_LINUX
        const std::string size = "size=" + std::to_string(pages * sysconf(_SC_PAGESIZE));
        mounted_ = folder_.isValid() && mount("bukvolaz-test", Path().toLocal8Bit().constData(),
                                              "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
#else
        Q_UNUSED(pages);
#endif
    }
    ~SmallDisk()
    {
#ifdef Q_OS_LINUX
        if (mounted_)
            umount2(Path().toLocal8Bit().constData(), MNT_DETACH);
#endif
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const
    {
        return mounted_;
    }
    QString Path() const
    {
        return folder_.path();
    }

    // As a memory stick whose switch is slid to «lock».
    bool MakeReadOnly() const
    {
#ifdef Q_OS_LINUX
        return mount(nullptr, Path().toLocal8Bit().constData(), nullptr,
                     MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
#else
        return false;
#endif
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};
