#include "Spoken.h"

QString Spoken::RowPattern(const QStringList& cells)
{
    QStringList words;
    for (const QString& cell : cells)
        words << (cell.isEmpty() ? EmptyCell : cell);
    return words.join(' ');
}

QString Spoken::Hit(const QString& letter, const QStringList& cells)
{
    return QString("Буква %1 есть: %2.").arg(letter, RowPattern(cells));
}

QString Spoken::Miss(const QString& letter)
{
    return QString("Буквы %1 нет.").arg(letter);
}

QString Spoken::RowComplete()
{
    return QStringLiteral("Ряд собран. Дальше Вверх.");
}

QString Spoken::WordDrawn(int length)
{
    return QString("Загадано слово из %1 букв.").arg(length);
}

QString Spoken::Result(int score)
{
    return QString("%1 %2").arg(Congratulation).arg(score);
}
