#pragma once

#include <QString>
#include <QStringConverter>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The list tool's text and files: word lists are Windows-1251 bytes, its messages UTF-8, and
// its sources whatever a teacher's editor writes.

// A Windows-1251 text as it is shown in a message: UTF-8, cut short when long.
std::string ShownText(std::string_view win1251);

// A file's path as it is shown in a message: UTF-8, with the system's own separators.
std::string ShownPath(const std::filesystem::path& path);

// A path given as an argument: UTF-8 on Windows, the name's own bytes elsewhere.
std::filesystem::path PathFromArgument(std::string_view argument);

// A path held as text, as widgets and Qt's file classes give it, and back.
std::filesystem::path PathFromText(const QString& text);
QString TextFromPath(const std::filesystem::path& path);

bool HasNonAscii(std::string_view bytes);

// The longest name of a word set kept whole: the folder it names, and the shortcut named
// "Букволаз — " and the name, stay well within the 255 bytes a name may take on every file
// system, and a folder in Documents within the 260 characters of a Windows path.
constexpr qsizetype LongestSetName = 100;

// A word set's name as a folder's and a shortcut's name on every system.
struct SetFileName {
    QString Name; // never empty
    bool Cut;     // the name was longer than LongestSetName and is cut to it
};

// Without the characters Windows forbids in names, with blanks and dots dropped from both
// ends (Windows drops them from the end, and a leading dot hides the folder on Linux), cut
// to LongestSetName, and with a "_" after a name Windows keeps for its devices (CON, NUL,
// COM1 …, with or without an extension). `fallback` when nothing is left.
SetFileName MakeSetFileName(const QString& name, const QString& fallback);

// The byte-order marks an editor may begin a text with: a source decodes by its mark, and a
// list must have none, since the game would take it for part of the first word.
struct ByteOrderMark {
    std::string_view Bytes;
    QStringConverter::Encoding Encoding;
    std::string_view Name; // as a teacher's editor names the encoding
};
inline constexpr std::array<ByteOrderMark, 3> ByteOrderMarks = {{
    {"\xEF\xBB\xBF", QStringConverter::Utf8, "UTF-8"},
    {"\xFF\xFE", QStringConverter::Utf16LE, "UTF-16"},
    {"\xFE\xFF", QStringConverter::Utf16BE, "UTF-16"},
}};

// The mark the bytes begin with, or nothing.
const ByteOrderMark* LeadingByteOrderMark(std::string_view bytes);

// The text of valid UTF-8 bytes, or nothing when they are not valid UTF-8.
std::optional<QString> DecodeUtf8(std::string_view bytes);

// A source text as a teacher's editor saved it. A byte-order mark decides (UTF-8, UTF-16 LE
// or BE); without one, valid UTF-8 is UTF-8, and text whose other bytes are Windows-1251
// Cyrillic letters (and the marks a word processor sets between words) is Windows-1251.
// Throws Exception saying what to do with any other text.
QString DecodeSourceText(std::string_view bytes);

// Reads a list or a source whole, as the game reads a list. Throws Exception with a
// message for the list maker, without the file's name, when it cannot.
std::string ReadInputFile(const std::filesystem::path& path);
