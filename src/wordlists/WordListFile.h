#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A word list as loaded: every line of the file, the words first, then the
// terminator and whatever follows it.
using LineStore = std::vector<std::string>;

// The line that ends a list. It must match byte for byte: ". " is a word.
inline constexpr std::string_view ListTerminator = ".";

// The largest list the line store takes, 16 MiB: some hundred times the largest
// dictionary of words up to 12 letters, so only a wrong or damaged file reaches it.
inline constexpr std::size_t WordListCapacity = 16u << 20;

// Splits at CR LF, CR or LF, mixed freely; the last line needs no line end, and
// a line end at the very end of the text opens no further line.
LineStore SplitLines(std::string_view bytes);

// Reads a regular file whole, byte for byte. Throws EFOpenError "Cannot open file
// <shownName>" when it cannot be opened or is not a regular file (a folder, a FIFO,
// a device), and EInvalidOperation when it exceeds WordListCapacity.
std::string ReadWordListFile(const std::filesystem::path& path, const std::string& shownName);
