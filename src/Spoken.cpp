/*
 * Builds each announcement from its arguments alone, with no state kept between calls. Hit embeds
 * RowPattern's text, so changing the pattern changes what is heard after a hit.
 */
#include "Spoken.h"

std::string Spoken::RowPattern(const std::vector<std::string>& cells)
{
    std::string pattern;
    for (const std::string& cell : cells) {
        // Every cell adds some text, so an empty pattern means the first cell: "К", "", "Т" gives
        // "К пусто Т".
        if (!pattern.empty())
            pattern += ' ';
        pattern += cell.empty() ? EmptyCell : cell;
    }
    return pattern;
}

std::string Spoken::Hit(const std::string& letter, const std::vector<std::string>& cells)
{
    return "Буква " + letter + " есть: " + RowPattern(cells) + ".";
}

std::string Spoken::Miss(const std::string& letter)
{
    return "Буквы " + letter + " нет.";
}

std::string Spoken::RowComplete()
{
    return "Ряд собран. Дальше Вверх.";
}

std::string Spoken::WordDrawn(int length)
{
    return "Загадано слово из " + std::to_string(length) + " букв.";
}

std::string Spoken::Result(int score)
{
    return Congratulation + " " + std::to_string(score);
}
