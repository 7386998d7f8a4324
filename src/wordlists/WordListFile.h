#pragma once

#include "RegularFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The line that ends a list. It must match byte for byte: ". " is a word.
inline constexpr std::string_view ListTerminator = ".";

// The lines of one text, split at CR LF, CR or LF, mixed freely; the last line needs
// no line end, and a line end at the very end of the text opens no further line.
//
// The text is kept as one block of bytes with the start of every MarkEvery-th line,
// so that its memory follows the size of the text whatever its lines: a file of bare
// line ends costs an eighth more than its bytes, where a string per line would cost
// some thirty times as much. Reading a line walks at most MarkEvery - 1 lines from
// the mark before it.
class LineText
{
public:
    static constexpr std::size_t MarkEvery = 32;

    std::size_t Count() const { return count_; }
    // Line i, counted from 0; empty text at or past the last line.
    std::string_view operator[](std::size_t i) const;
    // The number of the first line that is exactly ListTerminator, or Count() when none is.
    std::size_t TerminatorLine() const { return terminator_; }

    void Assign(std::string_view bytes);
    void ReadFile(const std::filesystem::path& path, const std::string& shownName);

private:
    void Split();
    std::string_view Text() const { return {bytes_.data(), size_}; }

    // Both only grow: a text read later into the same object reuses them.
    std::string bytes_; // the text is its first size_ bytes
    std::vector<std::uint32_t> marks_;
    std::size_t size_ = 0;
    std::size_t count_ = 0;
    std::size_t terminator_ = 0;
};

// The memo's lines. A load reads into a second text kept for the purpose, and only
// a load that succeeds takes its place, so that a failed load leaves the lines as
// they were; the two texts are kept from load to load.
class LineStore
{
public:
    LineStore() = default;
    LineStore(std::initializer_list<std::string_view> lines);

    std::size_t Count() const { return shown_.Count(); }
    std::string_view operator[](std::size_t i) const { return shown_[i]; }
    bool operator==(const LineStore& other) const;

    // Replaces the lines with those of the file, after `accept` has seen them; when
    // the read or `accept` throws, the lines stay as they were. The read's errors are
    // those of ReadRegularFile.
    template <typename Accept>
    void LoadFromFile(const std::filesystem::path& path, const std::string& shownName,
                      Accept accept)
    {
        loaded_.ReadFile(path, shownName);
        accept(static_cast<const LineText&>(loaded_));
        std::swap(shown_, loaded_);
    }

private:
    LineText shown_;
    LineText loaded_;
};

// The lines of a text as views into it, split as LineText splits them.
std::vector<std::string_view> SplitLines(std::string_view bytes);

// Reads a regular file whole, byte for byte, with the errors of ReadRegularFile.
std::string ReadWordListFile(const std::filesystem::path& path, const std::string& shownName);
