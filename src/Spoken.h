#pragma once

#include <string>
#include <vector>

// What a screen reader says for the window: plain texts from what the player would
// see, so that a blind player follows the game by ear. All texts are UTF-8.
namespace Spoken
{
// The result's caption, shown and spoken alike.
inline const std::string Congratulation = "Поздравляем! Ваш результат:";

// A closed cell, in a row's pattern and when the cell itself has the focus.
inline const std::string EmptyCell = "пусто";

// The row as it stands: its cells' letters from the left, each closed cell as EmptyCell.
std::string RowPattern(const std::vector<std::string>& cells);

// After a press that opened cells: the letter, then the row as it now stands.
std::string Hit(const std::string& letter, const std::vector<std::string>& cells);

// After a press that opened nothing.
std::string Miss(const std::string& letter);

// When the row in play is complete and "Вверх" is offered.
std::string RowComplete();

// After "Вверх" drew the word of a row.
std::string WordDrawn(int length);

// When the board is complete.
std::string Result(int score);
} // namespace Spoken
