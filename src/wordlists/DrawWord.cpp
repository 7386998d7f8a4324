#include "DrawWord.h"

#include "game/BoardRows.h"
#include "game/Exception.h"

#include <algorithm>

std::string DrawWord(int rowLength, LineStore& store, RandomGenerator& random)
{
    const std::string name = WordListName(rowLength);
    LineStore lines = SplitLines(ReadWordListFile(name, name));

    const auto terminator = std::ranges::find(lines, ListTerminator);
    if (terminator == lines.end())
        throw EWordListError("В списке слов " + name + " нет завершающей строки «.»");
    const auto wordCount = terminator - lines.begin();
    // With one word the modulus below would be 0; with none the terminator itself
    // would be drawn.
    if (wordCount < 2)
        throw EWordListError("В списке слов " + name + " меньше двух слов перед строкой «.»");

    store = std::move(lines);
    // The modulus is one less than the count, so the last word is never drawn.
    const auto index = random.Next() % (wordCount - 1);
    return store[static_cast<std::size_t>(index)];
}
