#include "TControl.h"

#include "ScreenReader.h"
#include "TForm.h"

void TControl::SetVisible(bool visible)
{
    if (visible && widget_->isHidden())
        ScreenReader::Reintroduce(widget_);
    widget_->setVisible(visible);
}

void TControl::SetBounds(QRect bounds)
{
    if (TForm* form = TForm::Of(widget_))
        form->Place(widget_, bounds);
    else
        widget_->setGeometry(bounds);
}

void TControl::SetFont(const QFont& font)
{
    if (TForm* form = TForm::Of(widget_))
        form->SetFont(widget_, font);
    else
        widget_->setFont(font);
}

QRect TControl::Bounds() const
{
    const TForm* form = TForm::Of(widget_);
    return form ? form->DesignBounds(widget_) : widget_->geometry();
}

QWidget* TControl::Place(QWidget* widget, const QString& name, QRect bounds)
{
    widget->setObjectName(name);
    TControl(widget).SetBounds(bounds);
    return widget;
}
