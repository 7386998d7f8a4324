/*
 * Finds the control an arrow key leads to: it looks for the focused one in the rows and steps on
 * from its place. Sideways it walks the same row; up or down it compares the middles of the keys.
 * It only returns the answer, and moving the focus is left to the caller.
 */
#include "KeyRows.h"

#include "TControl.h"

#include <algorithm>
#include <cstdlib>

namespace
{
bool TakesFocus(const TControl* control)
{
    return control->Enabled() && control->Visible();
}

// The middle of a control across, in the design's pixels: rows are matched by it.
int Middle(const TControl* control)
{
    const TRect bounds = control->Bounds();
    return bounds.Left + bounds.Width / 2;
}
} // namespace

TControl* KeyRows::Next(const std::vector<std::vector<TControl*>>& rows, const TControl& from,
                        int across, int down)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto at = std::find(rows[r].begin(), rows[r].end(), &from);
        if (at == rows[r].end())
            continue;
        if (across != 0) {
            // The index is signed, so a step left from 0 gives -1 and ends the loop.
            for (auto key = at - rows[r].begin() + across;
                 key >= 0 && key < static_cast<std::ptrdiff_t>(rows[r].size()); key += across)
                if (TakesFocus(rows[r][key]))
                    return rows[r][key];
            return nullptr;
        }
        for (auto other = static_cast<std::ptrdiff_t>(r) + down;
             other >= 0 && other < static_cast<std::ptrdiff_t>(rows.size()); other += down) {
            TControl* nearest = nullptr;
            // The strict comparison keeps the first of two equals: from a middle of 50, keys at 40
            // and 60 give the one at 40.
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
