#include "TMemo.h"

TMemo::TMemo(QWidget* parent, const QString& name, QRect bounds, LineStore initialLines)
    : TControl(Place(new QWidget(parent), name, bounds)), Lines(std::move(initialLines))
{
    Widget()->setFocusPolicy(Qt::StrongFocus); // a tab stop, as every edit box is
}
