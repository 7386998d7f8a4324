#include "TMemo.h"

#include "Win1251.h"

TMemo::TMemo(QWidget* parent, const QString& name, QRect bounds, LineStore initialLines)
    : TControl(Place(new QPlainTextEdit(parent), name, bounds)), Lines(std::move(initialLines))
{
    QStringList text;
    for (const std::string& line : Lines)
        text << FromWin1251(line);
    static_cast<QPlainTextEdit*>(Widget())->setPlainText(text.join('\n'));
}
