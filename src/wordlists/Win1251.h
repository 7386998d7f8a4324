#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The game keeps its text in Windows-1251; captions, spoken notes and the list tool's
// messages are UTF-8. Every crossing, on every platform, goes through this one table, so
// that the desktop and the browser cannot disagree on a letter and no platform codec
// (ICU, the Windows code pages, the page's decoder) is needed at run time.

// The character a byte stands for. 0x98, which the code page leaves undefined, stands for
// U+0098, as the Windows code page and the browsers' decoder read it.
char32_t Win1251Character(unsigned char byte);

std::string Win1251ToUtf8(std::string_view win1251);

// A character the code page lacks, and each byte of malformed UTF-8, becomes "?", as the
// platforms' encoders write it.
std::string Utf8ToWin1251(std::string_view utf8);

// The UTF-8 bytes of one character.
std::string Utf8Of(char32_t character);

// One character of UTF-8 text: what it is and how many bytes it takes. A malformed one (a
// stray or missing continuation byte, an overlong form, a surrogate, past U+10FFFF) is
// not Valid and takes one byte.
struct Utf8Step {
    char32_t Character;
    std::size_t Length;
    bool Valid;
};
// The character at `at`, which must be within the text.
Utf8Step NextUtf8(std::string_view utf8, std::size_t at);

bool IsUtf8(std::string_view bytes);
