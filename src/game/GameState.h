#pragma once

#include "BoardRows.h"
#include "Letters.h"

#include <array>
#include <string>
#include <vector>

// Marks a RowCells slot past the end of a row shorter than the longest.
inline constexpr int NoCell = 0;

// What the handlers of the main window share between events. Everything else
// the player sees (cell texts, enabled buttons, the result) lives in the controls.
struct GameState {
    std::string CurrentWord; // Windows-1251 bytes, exactly as drawn
    // Slot k is the cell number of position k of CurrentWord in the row in play.
    std::array<int, MaxRowLength> RowCells{};
    int WordLength = 0;
    int RevealedCount = 0;
    int AttemptCount = 0;
    int HitCount = 0; // the attempts that revealed a cell
    int Score = 0;
};

// Ties the word's positions to the row's cells, leftmost cell in slot 0.
void PointRowCells(GameState& state, const BoardRow& row);

// Counts one attempt and reveals the letter: returns the cells whose position in
// CurrentWord holds it, in ascending position, each counted in RevealedCount.
// Positions with no cell (a word longer than its row) are never written or counted.
std::vector<int> GuessLetter(GameState& state, LetterCode code);

// True when every cell of the row in play is revealed, whether or not the board is.
bool RowInPlayComplete(const GameState& state);

// CellCount / attempts × 100, truncated; 0 when no attempt has been made.
int ScoreFor(int attemptCount);

// The share of the attempts that revealed a cell, in percent, truncated; 0 before any
// attempt. Every letter of a word is pressed once in any game that fills its row, so a full
// board without a miss gives 100 whatever the words: the score against the best one those
// words allow.
int HitPercent(const GameState& state);

// The counters a new game starts from; the word and its row are replaced by the next draw.
void ResetCounters(GameState& state);
