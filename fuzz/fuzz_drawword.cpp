// libFuzzer target: any bytes, written to a real list file, through the reader, the
// line store and the draw. Every outcome is checked against a plain split of the
// same bytes, and a failed draw must leave the store and the generator as they were.

#include "game/BoardRows.h"
#include "game/Exception.h"
#include "wordlists/DrawWord.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

constexpr int RowLength = 3;

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// A fresh folder, current for the whole run, holding the one list.
class ListFolder
{
public:
    ListFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr, "a temporary folder");
        folder_ = pattern;
        std::filesystem::current_path(folder_);
    }
    ~ListFolder() { std::filesystem::remove_all(folder_); }

    void Write(std::string_view bytes) const
    {
        // A new file each time: ext4 flushes a file truncated and written again to
        // the disk when it is closed, which would slow every run down to the disk's pace.
        const std::filesystem::path list = folder_ / WordListName(RowLength);
        std::filesystem::remove(list);
        std::ofstream file(list, std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Require(file.good(), "the list written");
    }

private:
    std::filesystem::path folder_;
};

std::vector<std::string> Copy(const LineStore& store)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < store.Count(); ++i)
        lines.emplace_back(store[i]);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ListFolder folder;
    // Kept from input to input, as the game keeps Memo1 from draw to draw.
    static LineStore store;
    static RandomGenerator random(1);

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    folder.Write(bytes);
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const auto terminator = std::ranges::find(lines, ListTerminator);
    const auto wordCount = terminator - lines.begin();

    const std::vector<std::string> before = Copy(store);
    RandomGenerator untouched = random;
    try {
        const std::string word = DrawWord(RowLength, store, random);
        Require(terminator != lines.end() && wordCount >= 2, "a draw only from a list");
        Require(std::ranges::find(lines.begin(), terminator - 1, word) != terminator - 1,
                "the word is one of the drawable lines");
        Require(store.Count() == lines.size(), "the store holds every line");
        for (std::size_t i = 0; i < lines.size(); ++i)
            Require(store[i] == lines[i], "the store's lines are the split's");
        Require(store[lines.size()].empty(), "nothing past the end");
    } catch (const EWordListError&) {
        Require(terminator == lines.end() || wordCount < 2, "a list refused only when broken");
        Require(Copy(store) == before, "a refused list changes no line");
        Require(random.Next() == untouched.Next(), "a refused list takes no value");
    }
    return 0;
}
