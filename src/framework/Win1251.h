#pragma once

#include <string>
#include <string_view>

// The game keeps its text in Windows-1251; captions and spoken notes are UTF-8.
// Both crossings go through the platform's own converter.
std::string Win1251ToUtf8(std::string_view win1251);
std::string Utf8ToWin1251(std::string_view utf8);
