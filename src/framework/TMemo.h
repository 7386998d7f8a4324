#pragma once

#include "TControl.h"

#include "wordlists/WordListFile.h"

// A multi-line box used as a hidden store of lines. Nobody ever sees it, so it is
// no text editor: the lines are kept as the game's own bytes, and what the form
// holds for it only keeps the box's place and its stop in the tab order. It takes
// no room in the form's client extent.
class TMemo : public TControl
{
public:
    TMemo(TForm& form, const std::string& name, TRect bounds, LineStore initialLines);

    LineStore Lines;
};
