/*
 * Draws a random word from a row's list file: the file is loaded and checked first, and only then
 * is an index drawn.
 */
#include "DrawWord.h"

#include "game/BoardRows.h"
#include "game/Exception.h"

#include <algorithm>

std::size_t DrawableWords(std::size_t wordCount)
{
    constexpr auto GeneratorValues = static_cast<std::size_t>(RandomGenerator::MaxValue) + 1;
    // 1000 words leave 999 drawable, indexes 0 to 998; 40,000 words leave 32,768.
    return wordCount < MinListWords ? 0 : std::min(wordCount - NeverDrawnAtEnd, GeneratorValues);
}

std::string DrawWord(int rowLength, LineStore& store, RandomGenerator& random)
{
    const std::string name = WordListName(rowLength);
    std::size_t wordCount = 0;
    // The checks run inside the load, so that a throw refuses the list before it replaces the
    // store's previous one.
    store.LoadFromFile(name, name, [&](const LineText& lines) {
        wordCount = lines.TerminatorLine();
        if (wordCount == lines.Count())
            throw EWordListError("В списке слов " + name + " нет завершающей строки «.»");
        // With one word the modulus below would be 0; with none the terminator itself
        // would be drawn.
        if (DrawableWords(wordCount) == 0)
            throw EWordListError("В списке слов " + name + " меньше двух слов перед строкой «.»");
    });
    // Reached only after a successful load, so a failed one uses up no generator value.
    const auto index = static_cast<std::size_t>(random.Next()) % DrawableWords(wordCount);
    return std::string(store[index]);
}
