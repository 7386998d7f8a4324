#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// What a screen reader learns beyond the widgets' own accessibility: short spoken
// notes, read-only boxes read whole, and labels found again once shown. Only Qt's
// cross-platform accessibility API is used here, so each platform's bridge carries it.
namespace ScreenReader
{
// Speaks a note as a notification of the window, when a screen reader listens. Notes
// of one moment, such as a press's and its tick's, are spoken as one, shortly after
// the first.
void Announce(QWidget* window, const QString& text);

// Moves the focus only while a screen reader listens: a sighted player's focus stays put.
void Guide(QWidget* widget);

// A read-only box reads its whole text, or `whenEmpty` if it has none, to a screen
// reader. Call it before anything asks the box for its accessibility.
void ReadWhole(QLineEdit* box, const QString& whenEmpty = {});

// Before a hidden widget is shown: a screen reader that met it hidden keeps it as
// invisible, so it is introduced afresh.
void Reintroduce(QWidget* widget);
} // namespace ScreenReader
