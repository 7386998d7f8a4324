#include "../TButton.h"

#include "Native.h"

namespace
{
// The page's buttons have a border of 2 and a padding of 2 on either side.
constexpr int ButtonFrame = 8;
} // namespace

TButton::TButton(TForm& form, const std::string& name, TRect bounds, const std::string& caption)
    : TControl(form, bounds, TabStopRole, caption,
               new Native(form, Dom::Kind::Button, name, bounds, caption))
{
}

void TButton::SetOnClick(std::function<void()> handler)
{
    NativeControl().onClick = std::move(handler);
}

int TButton::CaptionRoom() const
{
    return Bounds().Width - ButtonFrame;
}
