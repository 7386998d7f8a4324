/*
 * Makes a grid of controls known to its form as a keyboard, which the form's arrangement and the
 * arrow keys then look through, until the destructor takes it off.
 */
#include "../KeyRows.h"

#include "Native.h"

#include <algorithm>

KeyRows::KeyRows(std::vector<std::vector<TControl*>> rows) : native_(std::make_unique<Native>())
{
    native_->rows = std::move(rows);
    if (native_->rows.empty() || native_->rows.front().empty())
        return;
    TForm::Native& form = native_->rows.front().front()->NativeControl().form;
    form.keyboards.push_back(native_.get());
    for (const std::vector<TControl*>& row : native_->rows)
        for (TControl* key : row)
            Dom::MarkKey(key->NativeControl().element);
}

KeyRows::~KeyRows()
{
    // The form is reached through the first key, so the keys must outlive this object.
    if (!native_->rows.empty() && !native_->rows.front().empty())
        std::erase(native_->rows.front().front()->NativeControl().form.keyboards, native_.get());
}

TControl* KeyRows::Native::Next(const TControl& from, int dx, int dy) const
{
    return KeyRows::Next(rows, from, dx, dy);
}
