/*
 * Keeps a control's state and its place in the form's lists. A setter stores the new value first,
 * then has the backend carry it out from that state. The constructor registers the control, a move
 * puts the new address where the old one stood, and the destructor takes it out.
 */
#include "TControl.h"

#include "TForm.h"

TControl::TControl(TForm& form, TRect bounds, Role role, std::string text, Native* native)
    : text_(std::move(text)), form_(&form), bounds_(bounds), tabStop_(role.tabStop),
      takesRoom_(role.takesRoom), native_(native)
{
    form_->controls_.push_back(this);
    Adopt();
}

TControl::TControl(TControl&& other) noexcept
    : text_(std::move(other.text_)), form_(other.form_), bounds_(other.bounds_),
      enabled_(other.enabled_), visible_(other.visible_), tabStop_(other.tabStop_),
      takesRoom_(other.takesRoom_), native_(std::move(other.native_))
{
    form_->Replace(other, *this);
    Adopt();
}

TControl::~TControl()
{
    // A moved-from control has given its native part away and is already replaced in the form's
    // lists, so it has nothing to remove.
    if (native_)
        form_->Forget(*this);
}

// The focus is looked at only where it may have to move: asking a page for it costs a
// crossing into the page.
void TControl::SetEnabled(bool enabled)
{
    // Asked before the change, since a backend may move the focus itself once the control is
    // disabled.
    const bool passesFocus = !enabled && enabled_ && Focused();
    enabled_ = enabled;
    ApplyEnabled();
    if (passesFocus)
        form_->PassFocusOn(*this);
}

void TControl::SetVisible(bool visible)
{
    const bool passesFocus = !visible && visible_ && Focused();
    visible_ = visible;
    ApplyVisible();
    if (passesFocus)
        form_->PassFocusOn(*this);
}

void TControl::SetBounds(TRect bounds)
{
    bounds_ = bounds;
    ApplyBounds();
}
