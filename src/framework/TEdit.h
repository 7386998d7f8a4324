#pragma once

#include "TControl.h"

#include <string>

// A single-line, read-only edit box: the game writes it, the player only reads it.
// Its text is the game's own Windows-1251 bytes.
class TEdit : public TControl
{
public:
    TEdit(TForm& form, const std::string& name, TRect bounds);

    void SetText(const std::string& win1251);
    std::string Text() const;

    // The font the box's text shows in, taken when the box first has text: an empty
    // box shows no letters, and the start need not load a font for them (see
    // docs/benchmarks.md).
    void SetTextFont(const TFont& font);

    void SetAlignment(TAlignment alignment);

private:
    // The backend's: shows the text the box keeps.
    void ApplyText();
};
