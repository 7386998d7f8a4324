/*
 * Keeps the lines as bytes and hands the widget a decoded copy, one line each.
 */
#include "TMemo.h"

#include "Win1251.h"

TMemo::TMemo(QWidget* parent, const QString& name, QRect bounds, LineStore initialLines)
    : TControl(Place(new QPlainTextEdit(parent), name, bounds)), Lines(std::move(initialLines))
{
    QStringList text;
    // Reads Lines because initialLines has been moved from.
    for (std::size_t i = 0; i < Lines.Count(); ++i)
        text << FromWin1251(Lines[i]);
    static_cast<QPlainTextEdit*>(Widget())->setPlainText(text.join('\n'));
}
