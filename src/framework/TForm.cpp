/*
 * Keeps a form's controls and tab order, and works out from them where the focus goes next.
 * Controls call Replace and Forget as they move or die, and both lists are updated together so
 * that neither holds a stale address. PassFocusOn runs when a focused control is disabled or
 * hidden.
 */
#include "TForm.h"

#include "TControl.h"

#include <algorithm>

void TForm::SetTabOrder(const std::vector<const TControl*>& order)
{
    tabOrder_ = order;
    ApplyTabOrder();
}

TControl* TForm::NextInTabOrder(const TControl& from) const
{
    std::vector<TControl*> stops;
    for (const TControl* control : tabOrder_)
        stops.push_back(const_cast<TControl*>(control));
    // Tab stops missing from the given order are added behind it, each once.
    for (TControl* control : controls_)
        if (control->TabStop() && std::find(stops.begin(), stops.end(), control) == stops.end())
            stops.push_back(control);
    const auto at = std::find(stops.begin(), stops.end(), &from);
    if (at == stops.end())
        return nullptr;
    const std::size_t start = static_cast<std::size_t>(at - stops.begin());
    // Goes once round and stops short of the start: with 5 stops, from index 3 it tries 4, 0, 1,
    // 2. A lone stop gives null.
    for (std::size_t step = 1; step < stops.size(); ++step) {
        TControl* next = stops[(start + step) % stops.size()];
        if (next->TakesFocus())
            return next;
    }
    return nullptr;
}

// A backend that moves the focus by itself, as Qt does, has already put it there.
void TForm::PassFocusOn(const TControl& from)
{
    if (TControl* next = NextInTabOrder(from); next && !next->Focused())
        next->SetFocus();
}

void TForm::FitClientExtent()
{
    TRect shown;
    // Measured from the drawn rectangles, so the extent already includes the form's scale.
    for (const TControl* control : controls_)
        if (control->TakesRoom())
            shown = shown.United(control->DrawnRect());
    ApplyClientExtent({shown.Right(), shown.Bottom()});
}

void TForm::Replace(const TControl& moved, TControl& to)
{
    // Replaced in place, so a move, as when a vector of controls grows, does not change the order.
    std::replace(controls_.begin(), controls_.end(), const_cast<TControl*>(&moved), &to);
    std::replace(tabOrder_.begin(), tabOrder_.end(), &moved, const_cast<const TControl*>(&to));
}

void TForm::Forget(const TControl& control)
{
    std::erase(controls_, &control);
    std::erase(tabOrder_, &control);
}
