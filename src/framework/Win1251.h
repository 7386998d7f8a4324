#pragma once

#include <QString>

#include <string>
#include <string_view>

// The game keeps its text in Windows-1251; widgets speak Unicode. These two are
// the only crossing between them, both through the platform's own converter: Qt's
// ICU codec on Linux, the code-page API on Windows.
QString FromWin1251(std::string_view bytes);
std::string ToWin1251(const QString& text);
