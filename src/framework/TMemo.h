#pragma once

#include "TControl.h"

#include "wordlists/WordListFile.h"

#include <QPlainTextEdit>

// A multi-line box used as a hidden store of lines. The lines are kept as the
// game's own bytes beside the widget rather than in it: a text widget would
// re-encode and re-wrap a whole word list on every load, and nobody sees it.
class TMemo : public TControl
{
public:
    TMemo(QWidget* parent, const QString& name, QRect bounds, LineStore initialLines);

    LineStore Lines;
};
