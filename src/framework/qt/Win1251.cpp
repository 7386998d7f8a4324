/*
 * Converts text between Windows-1251 and UTF-8, with a QString between the two.
 */
#include "Win1251.h"

std::string Win1251ToUtf8(std::string_view win1251)
{
    return FromWin1251(win1251).toStdString();
}

std::string Utf8ToWin1251(std::string_view utf8)
{
    return ToWin1251(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}
