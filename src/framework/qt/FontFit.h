#pragma once

#include <QFont>
#include <QStringList>

// The font, narrowed where needed until the widest of the texts fits the width, at
// the same pixel height. A fallback font wider than the design's then keeps each
// caption in its designed room; a font that fits comes back unchanged.
QFont NarrowedToFit(QFont font, const QStringList& texts, int width);

// The first of the families that the machine has installed; empty where it has
// none of them. Qt would choose the same one from the whole list, but only after
// asking fontconfig, font by font, for stand-ins for each family it misses.
QString FirstInstalledFamily(const QStringList& families);

// The width a text takes in a label or on a button in that font: its advance
// rounded up to whole pixels.
int TextWidth(const QFont& font, const QString& text);
