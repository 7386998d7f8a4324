#include "WordListFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace
{

static_assert(WordListCapacity < std::numeric_limits<std::uint32_t>::max(),
              "a line's start must fit in a mark");

// Where the first CR or LF at or after `from` stands, or the text's size. Eight bytes
// are tested at a time: a byte that is CR or LF becomes zero when XORed with it, and
// the exact test for zero bytes sets the top bit of those alone.
std::size_t FindLineEnd(const char* data, std::size_t from, std::size_t size)
{
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Fu;
    const auto zeroBytes = [](std::uint64_t x) { return ~(((x & Low7) + Low7) | x | Low7); };
    for (; from + sizeof(std::uint64_t) <= size; from += sizeof(std::uint64_t)) {
        std::uint64_t bytes;
        std::memcpy(&bytes, data + from, sizeof bytes);
        const std::uint64_t ends =
            zeroBytes(bytes ^ (Ones * '\n')) | zeroBytes(bytes ^ (Ones * '\r'));
        if (ends != 0)
            return from + static_cast<std::size_t>(std::endian::native == std::endian::little
                                                       ? std::countr_zero(ends)
                                                       : std::countl_zero(ends)) /
                              8;
    }
    while (from < size && data[from] != '\r' && data[from] != '\n')
        ++from;
    return from;
}

// Calls line(begin, end) for every line of the text from the one that starts at
// `begin` on, until it returns false.
template <typename Line> void ForEachLine(std::string_view text, std::size_t begin, Line line)
{
    const char* const data = text.data();
    const std::size_t size = text.size();
    while (begin < size) {
        const std::size_t end = FindLineEnd(data, begin, size);
        if (!line(begin, end))
            return;
        begin = end + 1;
        if (begin < size && data[end] == '\r' && data[begin] == '\n')
            ++begin;
    }
}

} // namespace

std::string_view LineText::operator[](std::size_t i) const
{
    if (i >= count_)
        return {};
    const std::string_view text = Text();
    std::size_t skip = i % MarkEvery;
    std::string_view found;
    ForEachLine(text, marks_[i / MarkEvery], [&](std::size_t begin, std::size_t end) {
        if (skip-- > 0)
            return true;
        found = text.substr(begin, end - begin);
        return false;
    });
    return found;
}

void LineText::Assign(std::string_view bytes)
{
    if (bytes_.size() < bytes.size())
        ResizeOrRefuse(bytes_, bytes.size());
    std::copy(bytes.begin(), bytes.end(), bytes_.begin());
    size_ = bytes.size();
    Split();
}

void LineText::ReadFile(const std::filesystem::path& path, const std::string& shownName)
{
    // Emptied first, so that a failed read leaves no half of a text behind.
    size_ = count_ = terminator_ = 0;
    size_ = ReadRegularFile(path, shownName, bytes_);
    Split();
}

void LineText::Split()
{
    const std::string_view text = Text();
    // Every line but the last holds at least its line end and the last at least one
    // byte, so a text has at most as many lines as bytes.
    const std::size_t markCount = (text.size() + MarkEvery - 1) / MarkEvery;
    if (marks_.size() < markCount)
        ResizeOrRefuse(marks_, markCount);
    std::size_t count = 0;
    std::size_t terminator = std::numeric_limits<std::size_t>::max();
    ForEachLine(text, 0, [&](std::size_t begin, std::size_t end) {
        if (count % MarkEvery == 0)
            marks_[count / MarkEvery] = static_cast<std::uint32_t>(begin);
        if (terminator > count && text.substr(begin, end - begin) == ListTerminator)
            terminator = count;
        ++count;
        return true;
    });
    count_ = count;
    terminator_ = std::min(terminator, count);
}

LineStore::LineStore(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (std::string_view line : lines)
        text.append(line).append("\n");
    shown_.Assign(text);
}

bool LineStore::operator==(const LineStore& other) const
{
    if (Count() != other.Count())
        return false;
    for (std::size_t i = 0; i < Count(); ++i)
        if ((*this)[i] != other[i])
            return false;
    return true;
}

std::vector<std::string_view> SplitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    ForEachLine(bytes, 0, [&](std::size_t begin, std::size_t end) {
        lines.push_back(bytes.substr(begin, end - begin));
        return true;
    });
    return lines;
}

std::string ReadWordListFile(const std::filesystem::path& path, const std::string& shownName)
{
    std::string bytes;
    bytes.resize(ReadRegularFile(path, shownName, bytes));
    return bytes;
}
