// Prints what the game's core decides, in plain text and with no Qt, so that the
// same program built natively and for the browser can be compared line for line:
// a draw from a fixed seed, the table of rows, and the score for every attempt
// count a game can reach, and each Windows-1251 byte's character. Any difference between the two
// C++ libraries' arithmetic or the two compilers' code shows up as a differing line.
#include "game/BoardRows.h"
#include "game/GameState.h"
#include "wordlists/DrawWord.h"
#include "wordlists/RandomGenerator.h"
#include "wordlists/Win1251.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The browser's own decoder, which the core's table replaced, reads the byte as UTF-8 here.
// clang-format off
EM_JS(void, bk_decode_win1251, (int byte, char* out, int size), {
    stringToUTF8(new TextDecoder('windows-1251').decode(new Uint8Array([byte])), out, size);
});
// clang-format on
#endif

namespace
{

constexpr int DrawsPerSeed = 2000;
constexpr int LastAttemptCount = 100000;

// A list of 40 words of 12 letters, each word its letter repeated, with a tail after
// the terminator that no draw may reach. It is written beside the program, read back
// through the game's own reader: under node, into the program's in-memory files.
void WriteList()
{
    std::ofstream list(WordListName(MaxRowLength), std::ios::binary);
    for (int word = 0; word < 40; ++word)
        list << std::string(MaxRowLength, static_cast<char>(FirstLetterCode + word % LetterCount))
             << (word % 3 == 0 ? "\r\n" : "\n");
    list << ".\nЯЯЯЯЯЯЯЯЯЯЯЯ\n";
}

// Each byte's character as the core's table gives it, and its way back; in a browser build,
// held against the browser's own decoder too. False when any differs.
bool PrintCodePage()
{
    bool same = true;
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        const std::string utf8 = Win1251ToUtf8(byte);
        std::printf("win1251 %02X: U+%04X %s back %02X\n", code,
                    static_cast<unsigned>(Win1251Character(static_cast<unsigned char>(code))),
                    code < 0x20 || (code >= 0x7F && code < 0xA0) ? "" : utf8.c_str(),
                    static_cast<unsigned char>(Utf8ToWin1251(utf8).front()));
#ifdef __EMSCRIPTEN__
        char decoded[8] = {};
        bk_decode_win1251(code, decoded, sizeof decoded);
        // As C strings, which byte 0 ends at once on both sides.
        if (std::strcmp(utf8.c_str(), decoded) != 0) {
            std::printf("win1251 %02X: the browser's decoder reads %s\n", code, decoded);
            same = false;
        }
#endif
    }
    return same;
}

} // namespace

int main()
{
    if (!PrintCodePage())
        return 1;

    for (const std::uint64_t seed : {0ULL, 1ULL, 1765000000ULL, ~0ULL}) {
        RandomGenerator random(seed);
        std::printf("seed %llu:", static_cast<unsigned long long>(seed));
        for (int i = 0; i < DrawsPerSeed; ++i)
            std::printf(" %d", random.Next());
        std::printf("\n");
    }

    WriteList();
    LineStore store;
    RandomGenerator random(20251217);
    std::printf("words:");
    for (int i = 0; i < DrawsPerSeed; ++i) {
        const std::string word = DrawWord(MaxRowLength, store, random);
        std::printf(" %02X", static_cast<unsigned char>(word.front()));
    }
    std::printf("\n");

    for (const BoardRow& row : BoardRows)
        std::printf("row %d: cells %d-%d, start %d, end %d, list %s\n", row.Length, row.FirstCell,
                    row.LastCell, row.Start, row.End, row.WordList().c_str());
    for (int count = -1; count <= CellCount + 1; ++count) {
        const BoardRow* row = RowForRevealedCount(count);
        std::printf("count %d: row %d, row start %d\n", count, row ? row->Length : 0,
                    IsRowStart(count) ? 1 : 0);
    }

    for (int attempts = 1; attempts <= LastAttemptCount; ++attempts)
        std::printf("score %d: %d\n", attempts, ScoreFor(attempts));
    return 0;
}
