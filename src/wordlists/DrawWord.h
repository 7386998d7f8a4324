#pragma once

#include "RandomGenerator.h"
#include "WordListFile.h"

#include <cstddef>
#include <string>

// The list format's one rule of what a draw can reach, which the draw, the list checker and
// the list builder all follow. A list holds `wordCount` words before its "." line; a draw
// takes the generator's value modulo DrawableWords(wordCount) as the word's index, so it
// reaches words 0 .. DrawableWords(wordCount) - 1 and no others: never the last word, and
// nothing at index 32768 or past it, where the generator's values end. 0 when no word can
// be drawn: a list needs at least MinListWords words.
inline constexpr std::size_t NeverDrawnAtEnd = 1;
inline constexpr std::size_t MinListWords = NeverDrawnAtEnd + 1;
std::size_t DrawableWords(std::size_t wordCount);

// Reads the word list of the row of the given length ("12.txt" for 12) from the
// current folder into the line store and returns one of its words at random,
// byte for byte. Nothing is cached: every call reads the file again.
//
// Only the words DrawableWords names are drawn, and each draw takes exactly one value
// from the generator. On any error the store keeps its previous
// list, the generator does not advance and the exception names the file:
// EFOpenError, EInvalidOperation (too large), or EWordListError for a list with no
// "." line or fewer than MinListWords words before it.
std::string DrawWord(int rowLength, LineStore& store, RandomGenerator& random);
