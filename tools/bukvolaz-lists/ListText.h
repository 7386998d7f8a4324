#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The list tool's text and files: word lists are Windows-1251 bytes, its messages and its
// source lists UTF-8.

// A Windows-1251 text as it is shown in a message: UTF-8, cut short when long.
std::string ShownText(std::string_view win1251);

// A file's path as it is shown in a message: UTF-8, with the system's own separators.
std::string ShownPath(const std::filesystem::path& path);

// A path given as an argument: UTF-8 on Windows, the name's own bytes elsewhere.
std::filesystem::path PathFromArgument(std::string_view argument);

bool HasNonAscii(std::string_view bytes);

// The text of valid UTF-8 bytes, or nothing when they are not valid UTF-8.
std::optional<QString> DecodeUtf8(std::string_view bytes);

// Reads a list or a source whole, as the game reads a list. Throws Exception with a
// message for the list maker, without the file's name, when it cannot.
std::string ReadInputFile(const std::filesystem::path& path);
