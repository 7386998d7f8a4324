#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The list tool's text and files: word lists are Windows-1251 bytes, its messages and its
// source lists UTF-8.

// A Windows-1251 text as it is shown in a message: UTF-8, cut short when long.
std::string ShownText(std::string_view win1251);

bool HasNonAscii(std::string_view bytes);

// True for text that is valid UTF-8 and holds at least one letter outside ASCII: Russian
// words saved in UTF-8 rather than Windows-1251. Words in Windows-1251 capitals never are,
// since their bytes 0xC0..0xDF open a UTF-8 sequence that only bytes 0x80..0xBF continue.
bool IsUtf8Text(std::string_view bytes);

// Reads a list or a source whole, as the game reads a list. Throws Exception with a
// message for the list maker, without the file's name, when it cannot.
std::string ReadInputFile(const std::filesystem::path& path);
