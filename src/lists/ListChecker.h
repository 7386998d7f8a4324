#pragma once

#include <string>
#include <string_view>
#include <vector>

// What can be wrong with a word list. Warnings describe a list the game plays, but
// not as its maker may think; every other kind breaks the game.
enum class ListFaultKind {
    CannotRead,
    ByteOrderMark,
    Utf8Text,
    NulByte,
    EmptyLine,
    NotALetter,
    WrongLength,
    NoTerminator,
    TooFewWords,
    LastWordNeverDrawn, // warning
    BeyondDrawRange,    // warning
};

struct ListFault {
    int Line; // counted from 1, as editors do; 0 for the file as a whole
    ListFaultKind Kind;
    std::string Message; // UTF-8

    bool IsWarning() const;
};

struct ListCheck {
    std::vector<ListFault> Faults;
    int DrawableWords = 0; // the lines that some value of the generator selects

    bool HasErrors() const;
};

// Checks the bytes of the list for rows of the given length against the game's format.
ListCheck CheckList(std::string_view bytes, int rowLength);
