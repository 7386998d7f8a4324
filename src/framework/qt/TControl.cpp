#include "Native.h"
#include "ScreenReader.h"

TControl::Native::Native(TForm& owner, QWidget* control, const std::string& name, TRect bounds)
    : widget(control), form(owner.NativeForm())
{
    widget->setObjectName(ToQString(name));
    form.Design().Place(widget, ToQRect(bounds));
}

TControl::TControl(std::unique_ptr<Native> native) : native_(std::move(native)) {}
TControl::TControl(TControl&&) noexcept = default;
TControl& TControl::operator=(TControl&&) noexcept = default;
TControl::~TControl() = default;

void TControl::SetEnabled(bool enabled)
{
    native_->widget->setEnabled(enabled);
}

bool TControl::Enabled() const
{
    return native_->widget->isEnabled();
}

void TControl::SetVisible(bool visible)
{
    QWidget* widget = native_->widget;
    if (visible && widget->isHidden())
        ScreenReader::Reintroduce(widget);
    widget->setVisible(visible);
}

bool TControl::Visible() const
{
    return !native_->widget->isHidden();
}

void TControl::SetBounds(TRect bounds)
{
    native_->form.Design().Place(native_->widget, ToQRect(bounds));
}

TRect TControl::Bounds() const
{
    return ToTRect(native_->form.Design().DesignBounds(native_->widget));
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
