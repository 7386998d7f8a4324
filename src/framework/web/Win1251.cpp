#include "../Win1251.h"

#include "Dom.h"

#include <array>
#include <cstring>

namespace
{
// The upper half of the code page, each byte's character in UTF-8, as the page's own
// decoder reads it. The lower half is ASCII.
const std::array<std::string, 128>& UpperHalf()
{
    static const std::array<std::string, 128> half = [] {
        std::array<std::string, 128> letters;
        char decoded[128 * 4 + 128 + 1] = {};
        Dom::DecodeUpperHalf(decoded, sizeof decoded);
        const char* next = decoded;
        for (std::string& letter : letters) {
            letter = next;
            next += letter.size() + 1;
        }
        return letters;
    }();
    return half;
}
} // namespace

std::string Win1251ToUtf8(std::string_view win1251)
{
    std::string utf8;
    utf8.reserve(win1251.size() * 2);
    for (const char byte : win1251) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80)
            utf8 += byte;
        else
            utf8 += UpperHalf()[code - 0x80];
    }
    return utf8;
}

// A character the code page lacks becomes "?", as the platforms' encoders make it.
std::string Utf8ToWin1251(std::string_view utf8)
{
    std::string win1251;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view character = utf8.substr(at, length);
        at += length;
        if (length == 1) {
            win1251 += character.front();
            continue;
        }
        char byte = '?';
        for (std::size_t i = 0; i < UpperHalf().size(); ++i)
            if (UpperHalf()[i] == character) {
                byte = static_cast<char>(0x80 + i);
                break;
            }
        win1251 += byte;
    }
    return win1251;
}
