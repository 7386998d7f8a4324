/*
 * Converts text between Windows-1251 and UTF-8, one character at a time through its Unicode code
 * point. Towards UTF-8, Win1251Character looks up the byte and Utf8Of encodes the result. On the
 * way back NextUtf8 decodes and checks one character, and ByteOf finds its byte. The table for
 * 0x80 to 0xBF is the only one written out; its reverse is sorted at compile time, so the two
 * cannot disagree.
 */
#include "Win1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace
{
// The upper half of the code page; the lower half is ASCII. From А (0xC0) to я (0xFF) the
// letters run in Unicode's order, so only 0x80..0xBF needs writing out.
constexpr std::array<char16_t, 64> SignsAndOtherLetters = {
    u'\u0402',      u'\u0403', u'\u201A', u'\u0453',
    u'\u201E',      u'\u2026', u'\u2020', u'\u2021', // 80
    u'\u20AC',      u'\u2030', u'\u0409', u'\u2039',
    u'\u040A',      u'\u040C', u'\u040B', u'\u040F', // 88
    u'\u0452',      u'\u2018', u'\u2019', u'\u201C',
    u'\u201D',      u'\u2022', u'\u2013', u'\u2014', // 90
    char16_t{0x98}, u'\u2122', u'\u0459', u'\u203A',
    u'\u045A',      u'\u045C', u'\u045B', u'\u045F', // 98
    u'\u00A0',      u'\u040E', u'\u045E', u'\u0408',
    u'\u00A4',      u'\u0490', u'\u00A6', u'\u00A7', // A0
    u'\u0401',      u'\u00A9', u'\u0404', u'\u00AB',
    u'\u00AC',      u'\u00AD', u'\u00AE', u'\u0407', // A8
    u'\u00B0',      u'\u00B1', u'\u0406', u'\u0456',
    u'\u0491',      u'\u00B5', u'\u00B6', u'\u00B7', // B0
    u'\u0451',      u'\u2116', u'\u0454', u'\u00BB',
    u'\u0458',      u'\u0405', u'\u0455', u'\u0457', // B8
};
constexpr unsigned char FirstRunByte = 0xC0;
constexpr char32_t FirstRunCharacter = u'\u0410'; // А

// The 64 signs and letters by character, for the way back.
using Reverse = std::array<std::pair<char32_t, unsigned char>, SignsAndOtherLetters.size()>;
// Pairs each character with its byte and orders the pairs by character, as the binary search in
// ByteOf needs.
constexpr Reverse SortedByCharacter()
{
    Reverse reverse{};
    for (std::size_t i = 0; i < SignsAndOtherLetters.size(); ++i)
        reverse[i] = {SignsAndOtherLetters[i], static_cast<unsigned char>(0x80 + i)};
    // An insertion sort: the browser's C++ library has no constexpr std::sort.
    for (std::size_t i = 1; i < reverse.size(); ++i)
        for (std::size_t j = i; j > 0 && reverse[j].first < reverse[j - 1].first; --j)
            std::swap(reverse[j], reverse[j - 1]);
    return reverse;
}
constexpr Reverse ByCharacter = SortedByCharacter();

// The byte of a character, or "?" when the code page lacks it.
char ByteOf(char32_t character)
{
    if (character < 0x80)
        return static_cast<char>(character);
    // The letters А to я need no search: U+0410 gives 0xC0 and U+044F gives 0xFF.
    if (character >= FirstRunCharacter && character < FirstRunCharacter + 64)
        return static_cast<char>(FirstRunByte + (character - FirstRunCharacter));
    // lower_bound gives the first entry not below the character, which may be a different one or
    // the end, so both are checked before its byte is used.
    const auto found = std::lower_bound(ByCharacter.begin(), ByCharacter.end(), character,
                                        [](const std::pair<char32_t, unsigned char>& entry,
                                           char32_t c) { return entry.first < c; });
    return found != ByCharacter.end() && found->first == character
               ? static_cast<char>(found->second)
               : '?';
}

} // namespace

// Each of the 256 bytes has a character of its own, even 0x98, which maps to U+0098, so that
// ByteOf gives back the same byte.
char32_t Win1251Character(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= FirstRunByte)
        return FirstRunCharacter + (byte - FirstRunByte);
    return SignsAndOtherLetters[byte - 0x80];
}

// Decodes the character starting at `at`, which must be less than the size of the text. Step by
// step, a caller moves on by Length.
Utf8Step NextUtf8(std::string_view utf8, std::size_t at)
{
    // A malformed step covers one byte, whatever the lead byte promised, so a loop moves on and
    // tries again at the very next byte.
    constexpr Utf8Step Malformed = {U'\uFFFD', 1, false};
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80)
        return {lead, 1, true};
    // The lead byte tells the length; 0 marks a continuation byte, 0x80 to 0xBF, which cannot
    // start a character.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // Leads above 0xF4 could only encode values past U+10FFFF. The length check keeps the loop
    // below from reading beyond the end of a cut-off text.
    if (length == 0 || lead > 0xF4 || at + length > utf8.size())
        return Malformed;
    // Keeps the payload bits of the lead: for D0 90 the mask is 0x1F, leaving 0x10, and the second
    // byte adds six bits to make U+0410.
    char32_t character = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[at + i]);
        if ((next & 0xC0) != 0x80)
            return Malformed;
        character = (character << 6) | (next & 0x3F);
    }
    // The least character each length may carry: a smaller one is an overlong form.
    constexpr std::array<char32_t, 5> Least = {0, 0, 0x80, 0x800, 0x10000};
    // Also refuses the surrogates, which are not characters in UTF-8. C0 80 decodes to 0, below
    // the 0x80 that two bytes must carry, and is refused as well.
    if (character < Least[length] || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF))
        return Malformed;
    return {character, length, true};
}

// Stops at the first malformed step; empty input counts as UTF-8.
bool IsUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const Utf8Step step = NextUtf8(bytes, at);
        if (!step.Valid)
            return false;
        at += step.Length;
    }
    return true;
}

// Does not check the value: the caller passes a valid code point.
std::string Utf8Of(char32_t character)
{
    std::string utf8;
    if (character < 0x80) {
        utf8 += static_cast<char>(character);
    } else if (character < 0x800) {
        utf8 += static_cast<char>(0xC0 | (character >> 6));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        // Four bits, then six and six: U+20AC becomes E2 82 AC.
        utf8 += static_cast<char>(0xE0 | (character >> 12));
        utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (character >> 18));
        utf8 += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    }
    return utf8;
}

std::string Win1251ToUtf8(std::string_view win1251)
{
    std::string utf8;
    // Two bytes per character suffice for Cyrillic letters; signs such as the euro take three, and
    // the string then grows by itself if needed.
    utf8.reserve(win1251.size() * 2);
    for (const char byte : win1251) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80)
            utf8 += byte;
        else
            utf8 += Utf8Of(Win1251Character(code));
    }
    return utf8;
}

std::string Utf8ToWin1251(std::string_view utf8)
{
    std::string win1251;
    win1251.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Step step = NextUtf8(utf8, at);
        win1251 += step.Valid ? ByteOf(step.Character) : '?';
        at += step.Length;
    }
    return win1251;
}
