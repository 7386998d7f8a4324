#pragma once

#include "RandomGenerator.h"
#include "WordListFile.h"

#include <string>

// Reads the word list of the row of the given length ("12.txt" for 12) from the
// current folder into the line store and returns one of its words at random,
// byte for byte. Nothing is cached: every call reads the file again.
//
// The list's last word before the "." line is never drawn, and each draw takes
// exactly one value from the generator. On any error the store keeps its previous
// list, the generator does not advance and the exception names the file:
// EFOpenError, EInvalidOperation (too large), or EWordListError for a list with no
// "." line or fewer than two words before it.
std::string DrawWord(int rowLength, LineStore& store, RandomGenerator& random);
