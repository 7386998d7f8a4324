#include "RegularFile.h"

#include "game/Exception.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

EInvalidOperation TooLarge()
{
    return EInvalidOperation("Text exceeds memo capacity");
}

// Closes the descriptor however the read ends.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { ::close(descriptor_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

} // namespace

template <typename Buffer> void ResizeOrRefuse(Buffer& buffer, std::size_t size)
{
    try {
        buffer.resize(size);
    } catch (const std::bad_alloc&) {
        throw TooLarge();
    }
}
template void ResizeOrRefuse(std::vector<char>&, std::size_t);
template void ResizeOrRefuse(std::vector<std::uint32_t>&, std::size_t);

std::size_t ReadRegularFile(const std::filesystem::path& path, const std::string& shownName,
                            std::vector<char>& buffer)
{
    const auto cannotOpen = [&shownName] { return EFOpenError("Cannot open file " + shownName); };
    // Without O_NONBLOCK, opening a FIFO waits for a writer, possibly for ever. The
    // type is checked on the open descriptor, so nothing can be swapped in between.
    const int opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
        throw cannotOpen();
    const Descriptor file(opened);
    struct stat status {
    };
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw cannotOpen();
    const auto expected = static_cast<std::size_t>(status.st_size);
    if (expected > WordListCapacity)
        throw TooLarge();

    // One byte of room past the expected size lets the read see the end in one go,
    // and a file that grew meanwhile is read on in bigger steps.
    if (buffer.size() <= expected)
        ResizeOrRefuse(buffer, expected + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == buffer.size())
            ResizeOrRefuse(buffer, std::min(2 * size, WordListCapacity + 1));
        const ssize_t got = ::read(file.Get(), buffer.data() + size, buffer.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw cannotOpen();
        if (got == 0)
            return size;
        size += static_cast<std::size_t>(got);
        if (size > WordListCapacity)
            throw TooLarge();
    }
}
