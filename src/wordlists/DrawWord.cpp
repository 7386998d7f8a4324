#include "DrawWord.h"

#include "game/BoardRows.h"
#include "game/Exception.h"

std::string DrawWord(int rowLength, LineStore& store, RandomGenerator& random)
{
    const std::string name = WordListName(rowLength);
    std::size_t wordCount = 0;
    store.LoadFromFile(name, name, [&](const LineText& lines) {
        wordCount = lines.TerminatorLine();
        if (wordCount == lines.Count())
            throw EWordListError("В списке слов " + name + " нет завершающей строки «.»");
        // With one word the modulus below would be 0; with none the terminator itself
        // would be drawn.
        if (wordCount < 2)
            throw EWordListError("В списке слов " + name + " меньше двух слов перед строкой «.»");
    });
    // The modulus is one less than the count, so the last word is never drawn.
    const auto index = static_cast<std::size_t>(random.Next()) % (wordCount - 1);
    return std::string(store[index]);
}
