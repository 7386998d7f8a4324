#include "TControl.h"

QWidget* TControl::Place(QWidget* widget, const QString& name, QRect bounds)
{
    widget->setObjectName(name);
    widget->setGeometry(bounds);
    return widget;
}
