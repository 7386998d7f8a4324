#pragma once

#include <QString>
#include <QStringList>

// What a screen reader says for the window: plain texts from what the player would
// see, so that a blind player follows the game by ear.
namespace Spoken
{
// The result's caption, shown and spoken alike.
inline const QString Congratulation = QStringLiteral("Поздравляем! Ваш результат:");

// A closed cell, in a row's pattern and when the cell itself has the focus.
inline const QString EmptyCell = QStringLiteral("пусто");

// The row as it stands: its cells' letters from the left, each closed cell as EmptyCell.
QString RowPattern(const QStringList& cells);

// After a press that opened cells: the letter, then the row as it now stands.
QString Hit(const QString& letter, const QStringList& cells);

// After a press that opened nothing.
QString Miss(const QString& letter);

// When the row in play is complete and "Вверх" is offered.
QString RowComplete();

// After "Вверх" drew the word of a row.
QString WordDrawn(int length);

// When the board is complete.
QString Result(int score);
} // namespace Spoken
