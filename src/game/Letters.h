#pragma once

// Text inside the game is 8-bit Windows-1251; it becomes Unicode only on screen.
// The playable letters are the 32 capitals А..Я, which lie contiguously at
// 0xC0..0xDF; Ё (0xA8) is not among them and has no button.
using LetterCode = unsigned char;

inline constexpr LetterCode FirstLetterCode = 0xC0;
inline constexpr LetterCode LastLetterCode = 0xDF;
inline constexpr int LetterCount = LastLetterCode - FirstLetterCode + 1;

constexpr bool IsLetterCode(unsigned char byte)
{
    return byte >= FirstLetterCode && byte <= LastLetterCode;
}
