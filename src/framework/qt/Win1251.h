#pragma once

#include "wordlists/Win1251.h"

#include <QString>

#include <string>
#include <string_view>

// The game's Windows-1251 and the widgets' Unicode, through the core's one table.
inline QString FromWin1251(std::string_view bytes)
{
    return QString::fromStdString(Win1251ToUtf8(bytes));
}

inline std::string ToWin1251(const QString& text)
{
    return Utf8ToWin1251(text.toStdString());
}
