/*
 * Carries a control's state over to its Qt widget: the Apply methods push the stored fields, while
 * fonts and bounds go through the form's design, which can lay them out again at another scale.
 */
#include "Native.h"
#include "ScreenReader.h"

TControl::Native::Native(TForm& owner, QWidget* control, const std::string& name, TRect bounds)
    : widget(control), form(owner.NativeForm())
{
    widget->setObjectName(ToQString(name));
    form.Design().Place(widget, ToQRect(bounds));
}

void TControl::NativeDeleter::operator()(Native* native) const
{
    delete native;
}

void TControl::Adopt() {}

void TControl::ApplyEnabled()
{
    native_->widget->setEnabled(enabled_);
}

void TControl::ApplyVisible()
{
    QWidget* widget = native_->widget;
    // Must come before setVisible, and only for a widget that is hidden now: one already shown
    // keeps its accessible interface.
    if (visible_ && widget->isHidden())
        ScreenReader::Reintroduce(widget);
    widget->setVisible(visible_);
}

void TControl::ApplyBounds()
{
    native_->form.Design().Place(native_->widget, ToQRect(bounds_));
}

TRect TControl::DrawnRect() const
{
    // Read from the widget, so it gives the place at the current scale rather than the stored
    // bounds_.
    return ToTRect(native_->widget->geometry());
}

void TControl::SetFont(const TFont& font)
{
    native_->form.Design().SetFont(native_->widget, ToQFont(font));
}

void TControl::SetTextColor(TColor color)
{
    QWidget* widget = native_->widget;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    widget->setPalette(palette);
}

void TControl::SetAccessibleName(const std::string& name)
{
    native_->widget->setAccessibleName(ToQString(name));
}

void TControl::SetFocus()
{
    native_->widget->setFocus();
}

bool TControl::Focused() const
{
    return native_->widget->hasFocus();
}
