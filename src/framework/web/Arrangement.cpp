#include "Arrangement.h"

#include "../FitScale.h"

#include <algorithm>
#include <cmath>

namespace
{
// The room around the controls, as the design leaves at their left and top.
constexpr int Margin = 24;

// The narrow keyboard, in CSS pixels: a key's height, the room between keys and rows,
// and the caption's height, as a phone's keyboard has them.
constexpr int NarrowKeyHeight = 44;
constexpr int NarrowGap = 2;
constexpr int NarrowRowGap = 6;
constexpr int NarrowCaption = 20;

} // namespace

Arrangement::Drawn Arrangement::Arrange(const Design& design, TSize viewport)
{
    Drawn drawn;
    drawn.controls = design.controls;
    drawn.scale = FitScale({design.extent.Width + Margin, design.extent.Height + Margin}, viewport);
    drawn.extent = {design.extent.Width + Margin, design.extent.Height + Margin};

    std::vector<bool> isKey(design.controls.size());
    int smallestKey = 0;
    int keysTop = 0;
    int keysBottom = 0;
    for (const std::vector<int>& row : design.keyRows)
        for (int key : row) {
            isKey[key] = true;
            const TRect bounds = design.controls[key];
            smallestKey = smallestKey == 0 ? std::min(bounds.Width, bounds.Height)
                                           : std::min({smallestKey, bounds.Width, bounds.Height});
            keysTop = keysTop == 0 ? bounds.Top : std::min(keysTop, bounds.Top);
            keysBottom = std::max(keysBottom, bounds.Bottom());
        }
    if (smallestKey == 0 || smallestKey * drawn.scale >= MinKey.Width)
        return drawn;

    // The controls below the keyboard come up under those above it, at the distance
    // they had from the keyboard.
    int aboveBottom = 0;
    for (std::size_t i = 0; i < design.controls.size(); ++i)
        if (!isKey[i] && design.controls[i].Top < keysTop)
            aboveBottom = std::max(aboveBottom, design.controls[i].Bottom());
    TRect upper;
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        if (isKey[i])
            continue;
        TRect& bounds = drawn.controls[i];
        if (bounds.Top >= keysBottom)
            bounds.Top = aboveBottom + (bounds.Top - keysBottom);
        upper = upper.United(bounds);
    }

    // Each key keeps its share of its row: "Вверх" is two keys wide as designed.
    const TRect first = design.controls[design.keyRows.front().front()];
    const int designPitch = design.keyRows.front().size() > 1
                                ? design.controls[design.keyRows.front()[1]].Left - first.Left
                                : first.Width;
    auto units = [&](int key) {
        return std::max(
            1, static_cast<int>(std::lround(double(design.controls[key].Width) / designPitch)));
    };
    int widestRow = 1;
    for (const std::vector<int>& row : design.keyRows) {
        int rowUnits = 0;
        for (int key : row)
            rowUnits += units(key);
        widestRow = std::max(widestRow, rowUnits);
    }
    const int pitch = viewport.Width / widestRow;
    const int rowCount = static_cast<int>(design.keyRows.size());
    const int keyboardHeight = rowCount * (NarrowKeyHeight + NarrowRowGap);

    const TSize upperExtent{upper.Right() + Margin, upper.Bottom() + Margin};
    const double scale = std::min({1.0, double(viewport.Width) / upperExtent.Width,
                                   double(viewport.Height - keyboardHeight) / upperExtent.Height});
    // Places round down and sizes up, so that no key is drawn below its size.
    auto place = [scale](double css) { return static_cast<int>(std::floor(css / scale)); };
    auto size = [scale](double css) { return static_cast<int>(std::ceil(css / scale)); };
    for (int r = 0; r < rowCount; ++r) {
        const std::vector<int>& row = design.keyRows[r];
        int rowUnits = 0;
        for (int key : row)
            rowUnits += units(key);
        int left = (viewport.Width - rowUnits * pitch) / 2;
        const int top = viewport.Height - keyboardHeight + r * (NarrowKeyHeight + NarrowRowGap);
        for (int key : row) {
            const int width = units(key) * pitch - NarrowGap;
            drawn.controls[key] = {place(left + NarrowGap / 2.0), place(top), size(width),
                                   size(NarrowKeyHeight)};
            left += units(key) * pitch;
        }
    }
    // The controls above stand in the middle of the room the keyboard leaves them.
    const int acrossSlack = std::max(0, place(viewport.Width) - upperExtent.Width) / 2;
    const int downSlack =
        std::max(0, place(viewport.Height - keyboardHeight) - upperExtent.Height) / 2;
    for (std::size_t i = 0; i < design.controls.size(); ++i)
        if (!isKey[i]) {
            drawn.controls[i].Left += acrossSlack;
            drawn.controls[i].Top += downSlack;
        }
    drawn.scale = scale;
    drawn.extent = {place(viewport.Width), place(viewport.Height)};
    drawn.keyFont = size(NarrowCaption);
    return drawn;
}
