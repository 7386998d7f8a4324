#pragma once

#include "framework/Win1251.h"

#include <QString>

#include <string>
#include <string_view>

// The game's Windows-1251 and the widgets' Unicode, both through the platform's own
// converter: Qt's ICU codec on Linux, the code-page API on Windows (one file each).
QString FromWin1251(std::string_view bytes);
std::string ToWin1251(const QString& text);
