#pragma once

#include <string>

class TControl;
class TEdit;
class TForm;

// What a screen reader learns beyond the controls' own accessibility: short spoken
// notes, read-only boxes read whole, and labels found again once shown. Texts are
// UTF-8.
namespace ScreenReader
{
// Speaks a note as a notification of the form, when a screen reader listens. Notes
// of one moment, such as a press's and its tick's, are spoken as one, shortly after
// the first.
void Announce(TForm& form, const std::string& text);

// Moves the focus only while a screen reader listens: a sighted player's focus stays put.
void Guide(TControl& control);

// A read-only box reads its whole text, or `whenEmpty` if it has none, to a screen
// reader. Call it before anything asks the box for its accessibility.
void ReadWhole(TEdit& box, const std::string& whenEmpty = {});
} // namespace ScreenReader
