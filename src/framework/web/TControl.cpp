#include "Native.h"

#include <unordered_map>

namespace
{
// The control each element stands for, so that an event finds its handler.
std::unordered_map<int, TControl::Native*>& ControlsByElement()
{
    static std::unordered_map<int, TControl::Native*> controls;
    return controls;
}
} // namespace

TControl::Native::Native(TForm& owner, Dom::Kind controlKind, const std::string& name,
                         TRect designBounds, const std::string& caption)
    : form(owner.NativeForm()), kind(controlKind),
      element(Dom::Create(controlKind, form.element, name.c_str(), caption.c_str()))
{
    Draw(designBounds);
    ControlsByElement()[element] = this;
}

TControl::Native::~Native()
{
    ControlsByElement().erase(element);
    if (form.focusOnShow == this)
        form.focusOnShow = nullptr;
    Dom::Remove(element);
}

void TControl::Native::Draw(TRect drawn)
{
    if (kind == Dom::Kind::Label)
        Dom::PlaceAutoWidth(element, drawn.Left, drawn.Top, drawn.Height);
    else
        Dom::Place(element, drawn.Left, drawn.Top, drawn.Width, drawn.Height);
}

TControl* TControl::Native::Of(int element)
{
    const auto found = ControlsByElement().find(element);
    return found == ControlsByElement().end() ? nullptr : found->second->control;
}

void TControl::NativeDeleter::operator()(Native* native) const
{
    delete native;
}

void TControl::Adopt()
{
    native_->control = this;
}

void TControl::ApplyEnabled()
{
    Dom::SetEnabled(native_->element, enabled_);
}

void TControl::ApplyVisible()
{
    Dom::SetVisible(native_->element, visible_);
}

void TControl::ApplyBounds()
{
    native_->form.Arrange();
}

// The page draws the form's client area at its scale: its controls are placed in
// design pixels.
TRect TControl::DrawnRect() const
{
    return bounds_;
}

void TControl::SetFont(const TFont& font)
{
    Dom::SetFont(native_->element, CssFamilies(font).c_str(), font.Height, font.Bold, font.Stretch);
}

void TControl::SetTextColor(TColor color)
{
    Dom::SetColor(native_->element, color.Red, color.Green, color.Blue);
}

void TControl::SetAccessibleName(const std::string& name)
{
    Dom::SetAccessibleName(native_->element, name.c_str());
}

// An element off the page cannot take the focus: the form gives it when it shows.
void TControl::SetFocus()
{
    if (native_->form.shown)
        Dom::Focus(native_->element);
    else
        native_->form.focusOnShow = native_.get();
}

bool TControl::Focused() const
{
    return native_->form.shown ? Dom::Focused(native_->element)
                               : native_->form.focusOnShow == native_.get();
}
