#include "../KeyRows.h"

#include "Native.h"

#include <algorithm>
#include <cstdlib>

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
    if (!native_->rows.empty() && !native_->rows.front().empty())
        std::erase(native_->rows.front().front()->NativeControl().form.keyboards, native_.get());
}

namespace
{
bool TakesFocus(const TControl* control)
{
    return control->Enabled() && control->Visible();
}

// The middle of a control across, in design pixels: rows are matched by it.
int Middle(const TControl* control)
{
    const TRect bounds = control->Bounds();
    return bounds.Left + bounds.Width / 2;
}
} // namespace

TControl* KeyRows::Native::Next(const TControl& from, int dx, int dy) const
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto at = std::find(rows[r].begin(), rows[r].end(), &from);
        if (at == rows[r].end())
            continue;
        if (dx != 0) {
            for (auto key = at + dx; key >= rows[r].begin() && key < rows[r].end(); key += dx)
                if (TakesFocus(*key))
                    return *key;
            return nullptr;
        }
        for (int other = static_cast<int>(r) + dy; other >= 0 && other < int(rows.size());
             other += dy) {
            TControl* nearest = nullptr;
            for (TControl* key : rows[other])
                if (TakesFocus(key) && (!nearest || std::abs(Middle(key) - Middle(&from)) <
                                                        std::abs(Middle(nearest) - Middle(&from))))
                    nearest = key;
            if (nearest)
                return nearest;
        }
        return nullptr;
    }
    return nullptr;
}
