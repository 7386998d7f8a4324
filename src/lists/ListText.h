#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The list tool's text and files: word lists are Windows-1251 bytes, its messages and the
// teacher's words UTF-8, and its sources whatever a teacher's editor writes.

// A Windows-1251 text as it is shown in a message: UTF-8, cut short when long.
std::string ShownText(std::string_view win1251);

// A file's path as it is shown in a message: UTF-8, with the system's own separators.
std::string ShownPath(const std::filesystem::path& path);

// A path given as an argument or typed in a window, in UTF-8 on Windows, the name's own
// bytes elsewhere; and back.
std::filesystem::path PathFromArgument(std::string_view argument);
std::string ArgumentFromPath(const std::filesystem::path& path);

bool HasNonAscii(std::string_view bytes);

// A blank of any kind, as Unicode counts them: spaces, tabs, line ends, the no-break space.
bool IsBlank(char32_t character);

// The longest name of a word set kept whole, in characters: a folder in Documents stays
// within the 260 characters of a Windows path.
constexpr std::size_t LongestSetName = 100;
// And in bytes: the shortcut named "Букволаз — " and the name, with its ".desktop", stays
// within the 255 bytes a name may take on Linux's file systems (FAT and NTFS count 255
// UTF-16 units, which 100 characters never reach).
constexpr std::size_t LongestSetNameBytes = 255 - std::string_view("Букволаз — .desktop").size();

// A word set's name as a folder's and a shortcut's name on every system.
struct SetFileName {
    std::string Name; // UTF-8, never empty
    bool Cut;         // the name was longer than LongestSetName or LongestSetNameBytes
};

// Without the characters Windows forbids in names, with blanks and dots dropped from both
// ends (Windows drops them from the end, and a leading dot hides the folder on Linux), cut
// to LongestSetName characters and LongestSetNameBytes bytes, and with a "_" after a name
// Windows keeps for its devices (CON, NUL, COM1 …, with or without an extension).
// `fallback` when nothing is left. Both in UTF-8.
SetFileName MakeSetFileName(std::string_view name, std::string_view fallback);

// The encodings a source may come in.
enum class SourceEncoding { Utf8, Utf16LE, Utf16BE };

// The byte-order marks an editor may begin a text with: a source decodes by its mark, and a
// list must have none, since the game would take it for part of the first word.
struct ByteOrderMark {
    std::string_view Bytes;
    SourceEncoding Encoding;
    std::string_view Name; // as a teacher's editor names the encoding
};
inline constexpr std::array<ByteOrderMark, 3> ByteOrderMarks = {{
    {"\xEF\xBB\xBF", SourceEncoding::Utf8, "UTF-8"},
    {"\xFF\xFE", SourceEncoding::Utf16LE, "UTF-16"},
    {"\xFE\xFF", SourceEncoding::Utf16BE, "UTF-16"},
}};

// The mark the bytes begin with, or nothing.
const ByteOrderMark* LeadingByteOrderMark(std::string_view bytes);

// A source text as a teacher's editor saved it, in UTF-8. A byte-order mark decides (UTF-8,
// UTF-16 LE or BE); without one, valid UTF-8 is UTF-8, and text whose other bytes are
// Windows-1251 Cyrillic letters (and the marks a word processor sets between words) is
// Windows-1251. Throws Exception saying what to do with any other text.
std::string DecodeSourceText(std::string_view bytes);

// Reads a list or a source whole, as the game reads a list. Throws Exception with a
// message for the list maker, without the file's name, when it cannot.
std::string ReadInputFile(const std::filesystem::path& path);
