#include "RegularFile.h"

#include "game/Exception.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <string>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{

EInvalidOperation TooLarge()
{
    return EInvalidOperation("Text exceeds memo capacity");
}

// A file opened for reading, closed however the read ends: all that differs between
// the platforms.
#ifdef _WIN32
// Others may read the file while it is open, but not write it: opening fails while
// another program holds it open for writing, and nobody can open it for writing
// until it is closed.
class ListFile
{
public:
    explicit ListFile(const std::filesystem::path& path)
        : handle_(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~ListFile()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    ListFile(const ListFile&) = delete;
    ListFile& operator=(const ListFile&) = delete;

    // The size of a file on disk; nothing when it is not open or not a file (a folder
    // cannot be opened this way, a device or a pipe is of another type).
    std::optional<std::uint64_t> RegularFileSize() const
    {
        LARGE_INTEGER size;
        if (handle_ == INVALID_HANDLE_VALUE || GetFileType(handle_) != FILE_TYPE_DISK ||
            !GetFileSizeEx(handle_, &size))
            return std::nullopt;
        return static_cast<std::uint64_t>(size.QuadPart);
    }

    // The number of bytes read, 0 at the end, nothing on an error.
    std::optional<std::size_t> Read(char* into, std::size_t room)
    {
        DWORD got = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
        if (!ReadFile(handle_, into, chunk, &got, nullptr))
            return std::nullopt;
        return got;
    }

private:
    HANDLE handle_;
};
#elif defined(__EMSCRIPTEN__)
// In a browser a file is one of Module.FS, the page's own files in memory, under the
// name the program opens it by: Module.FS.readFile(name) gives its bytes, and throws
// where there is no such file. (Under node, emscripten's own file system answers.)
// clang-format off
EM_JS(double, bk_file_size, (const char* name), {
    try {
        return Module.FS.readFile(UTF8ToString(name)).length;
    } catch (error) {
        return -1;
    }
});
// Copies up to `room` bytes from `offset` on; -1 when the file is gone.
EM_JS(int, bk_file_read, (const char* name, double offset, char* into, int room), {
    let bytes;
    try {
        bytes = Module.FS.readFile(UTF8ToString(name));
    } catch (error) {
        return -1;
    }
    const part = bytes.subarray(offset, offset + room);
    HEAPU8.set(part, into);
    return part.length;
});
// clang-format on

class ListFile
{
public:
    explicit ListFile(const std::filesystem::path& path)
        : name_(path.string()), size_(bk_file_size(name_.c_str()))
    {
    }

    std::optional<std::uint64_t> RegularFileSize() const
    {
        if (size_ < 0)
            return std::nullopt;
        return static_cast<std::uint64_t>(size_);
    }

    // The number of bytes read, 0 at the end, nothing on an error.
    std::optional<std::size_t> Read(char* into, std::size_t room)
    {
        const int got = bk_file_read(name_.c_str(), static_cast<double>(read_), into,
                                     static_cast<int>(std::min<std::size_t>(room, 1u << 30)));
        if (got < 0)
            return std::nullopt;
        read_ += static_cast<std::size_t>(got);
        return static_cast<std::size_t>(got);
    }

private:
    std::string name_;
    double size_;
    std::size_t read_ = 0;
};
#else
// Without O_NONBLOCK, opening a FIFO waits for a writer, possibly for ever. The type
// is checked on the open descriptor, so nothing can be swapped in between.
class ListFile
{
public:
    explicit ListFile(const std::filesystem::path& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~ListFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    ListFile(const ListFile&) = delete;
    ListFile& operator=(const ListFile&) = delete;

    // The size of a regular file; nothing when it is not open or not a regular file.
    std::optional<std::uint64_t> RegularFileSize() const
    {
        struct stat status {
        };
        if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        return static_cast<std::uint64_t>(status.st_size);
    }

    // The number of bytes read, 0 at the end, nothing on an error.
    std::optional<std::size_t> Read(char* into, std::size_t room)
    {
        for (;;) {
            const ssize_t got = ::read(descriptor_, into, room);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                return std::nullopt;
        }
    }

private:
    int descriptor_;
};
#endif

} // namespace

template <typename Buffer> void ResizeOrRefuse(Buffer& buffer, std::size_t size)
{
    try {
        buffer.resize(size);
    } catch (const std::bad_alloc&) {
        throw TooLarge();
    }
}
template void ResizeOrRefuse(std::string&, std::size_t);
template void ResizeOrRefuse(std::vector<std::uint32_t>&, std::size_t);

std::size_t ReadRegularFile(const std::filesystem::path& path, const std::string& shownName,
                            std::string& buffer)
{
    const auto cannotOpen = [&shownName] { return EFOpenError("Cannot open file " + shownName); };
    ListFile file(path);
    const std::optional<std::uint64_t> fileSize = file.RegularFileSize();
    if (!fileSize)
        throw cannotOpen();
    if (*fileSize > WordListCapacity)
        throw TooLarge();
    const auto expected = static_cast<std::size_t>(*fileSize);

    // One byte of room past the expected size lets the read see the end in one go,
    // and a file that grew meanwhile is read on in bigger steps.
    if (buffer.size() <= expected)
        ResizeOrRefuse(buffer, expected + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == buffer.size())
            ResizeOrRefuse(buffer, std::min(2 * size, WordListCapacity + 1));
        const std::optional<std::size_t> got =
            file.Read(buffer.data() + size, buffer.size() - size);
        if (!got)
            throw cannotOpen();
        if (*got == 0)
            return size;
        size += *got;
        if (size > WordListCapacity)
            throw TooLarge();
    }
}
