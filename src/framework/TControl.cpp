#include "TControl.h"

#include "ScreenReader.h"

void TControl::SetVisible(bool visible)
{
    if (visible && widget_->isHidden())
        ScreenReader::Reintroduce(widget_);
    widget_->setVisible(visible);
}

QWidget* TControl::Place(QWidget* widget, const QString& name, QRect bounds)
{
    widget->setObjectName(name);
    widget->setGeometry(bounds);
    return widget;
}
