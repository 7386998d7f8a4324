#include "GameState.h"

void PointRowCells(GameState& state, const BoardRow& row)
{
    for (int slot = 0; slot < MaxRowLength; ++slot)
        state.RowCells[slot] = slot < row.Length ? row.Cell(slot) : NoCell;
}

std::vector<int> GuessLetter(GameState& state, LetterCode code)
{
    state.WordLength = static_cast<int>(state.CurrentWord.size());
    ++state.AttemptCount;
    std::vector<int> revealed;
    for (int position = 0; position < state.WordLength; ++position) {
        if (static_cast<LetterCode>(state.CurrentWord[position]) != code)
            continue;
        // A word longer than its row (a broken list, or the word of a longer row
        // left in play by a failed draw) must not write past the row.
        if (position >= MaxRowLength || state.RowCells[position] == NoCell)
            continue;
        revealed.push_back(state.RowCells[position]);
        ++state.RevealedCount;
    }
    if (!revealed.empty())
        ++state.HitCount;
    return revealed;
}

bool RowInPlayComplete(const GameState& state)
{
    // The rows are climbed in order, so the row in play is complete exactly when
    // the count stands at its end.
    for (const BoardRow& row : BoardRows)
        if (row.FirstCell == state.RowCells[0])
            return state.RevealedCount == row.End;
    return false;
}

int ScoreFor(int attemptCount)
{
    if (attemptCount <= 0)
        return 0;
    // Extended-precision quotient, rounded to single precision, then truncated:
    // for every positive count this is exactly 7500 div attemptCount.
    const long double percent = static_cast<long double>(CellCount) / attemptCount * 100.0L;
    return static_cast<int>(static_cast<float>(percent));
}

int HitPercent(const GameState& state)
{
    return state.AttemptCount > 0 ? state.HitCount * 100 / state.AttemptCount : 0;
}

void ResetCounters(GameState& state)
{
    state.RevealedCount = 0;
    state.AttemptCount = 0;
    state.HitCount = 0;
}
