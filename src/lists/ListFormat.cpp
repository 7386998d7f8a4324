/*
 * Turns a set of words into the bytes of a list file and takes words back out of such bytes.
 * Rendering is also the test for recognition: a file counts as built here when its drawable words,
 * rendered again, give the same bytes. A bundled list goes through the checker before its words
 * are taken.
 */
#include "ListFormat.h"

#include "ListChecker.h"
#include "ListFiles.h"
#include "ListText.h"
#include "game/BoardRows.h"
#include "wordlists/DrawWord.h"
#include "wordlists/WordListFile.h"

#include <algorithm>

namespace
{
constexpr std::string_view LineEnd = "\r\n";
} // namespace

std::string RenderList(const std::set<std::string>& words)
{
    std::string bytes;
    for (const std::string& word : words)
        bytes.append(word).append(LineEnd);
    for (std::size_t i = 0; i < NeverDrawnAtEnd; ++i)
        bytes.append(*words.begin()).append(LineEnd);
    bytes.append(ListTerminator).append(LineEnd);
    return bytes;
}

bool IsBuiltList(std::string_view bytes)
{
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const auto terminator = std::find(lines.begin(), lines.end(), ListTerminator);
    const std::size_t drawable =
        DrawableWords(static_cast<std::size_t>(terminator - lines.begin()));
    // RenderList dereferences the first word, so an empty set must be turned away here.
    if (terminator == lines.end() || drawable == 0)
        return false;
    const std::set<std::string> words(lines.begin(),
                                      lines.begin() + static_cast<std::ptrdiff_t>(drawable));
    // The set sorts and drops duplicates, so lines out of order, repeated words, bare LF ends or
    // text after the terminator make the bytes differ.
    return RenderList(words) == bytes;
}

std::set<std::string> ReadBundledWords(const std::filesystem::path& folder, int rowLength)
{
    const std::filesystem::path path = folder / WordListName(rowLength);
    const std::string why = "ваших слов длины " + std::to_string(rowLength) +
                            " нет, а список игры, который их заменяет, ";
    std::string bytes;
    try {
        bytes = ReadInputFile(path);
    } catch (const Exception& error) {
        throw EListFileError(path, why + "не прочитать: " + error.Message());
    }
    const ListCheck check = CheckList(bytes, rowLength);
    // Warnings alone do not stop the read; the first fault that is not a warning does, and its
    // message ends the error.
    const auto fault = std::find_if(check.Faults.begin(), check.Faults.end(),
                                    [](const ListFault& f) { return !f.IsWarning(); });
    if (fault != check.Faults.end())
        throw EListFileError(path, why + "испорчен: " + fault->Message);
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const auto wordCount = static_cast<std::size_t>(
        std::find(lines.begin(), lines.end(), ListTerminator) - lines.begin());
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(DrawableWords(wordCount))};
}
