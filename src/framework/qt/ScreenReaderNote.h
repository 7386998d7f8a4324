#pragma once

#include <QString>

class QWidget;

// Each platform's way of giving a screen reader a spoken note, one file each: the
// screen-reader piece decides when a note is said, this only how.
namespace ScreenReader
{
void RaiseNote(QWidget* window, const QString& text);
} // namespace ScreenReader
