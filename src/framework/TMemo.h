#pragma once

#include "TControl.h"

#include "wordlists/WordListFile.h"

// A multi-line box used as a hidden store of lines. Nobody ever sees it, so it is
// no text editor: the lines are kept as the game's own bytes, and the widget is a
// bare one that only holds the box's place and its stop in the tab order.
class TMemo : public TControl
{
public:
    TMemo(QWidget* parent, const QString& name, QRect bounds, LineStore initialLines);

    LineStore Lines;
};
