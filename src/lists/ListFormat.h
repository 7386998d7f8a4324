#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

// The list file as this tool writes it, beside the checker, which says what the game reads.

// The list file of the given words (at least one) as the build writes it: the words in
// alphabetical order, CR LF line ends, the first word once more at the end, since the last
// word before "." is never drawn, and then the "." line.
std::string RenderList(const std::set<std::string>& words);

// True when the bytes are exactly what RenderList writes for some words: a file this tool
// wrote and nobody has changed since. Only such a file is replaced without --force.
bool IsBuiltList(std::string_view bytes);

// The words a list of the folder offers: those a draw reaches. Throws EListFileError, saying
// that it stands in for the teacher's missing words, when it cannot be read or is faulty.
std::set<std::string> ReadBundledWords(const std::filesystem::path& folder, int rowLength);
