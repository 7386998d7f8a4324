#include "Arrangement.h"

#include "../FitScale.h"

#include <algorithm>
#include <cmath>

namespace
{
// The room around the controls, as the design leaves at their left and top.
constexpr int Margin = 24;

// The narrow keyboard, in CSS pixels: the room between keys and between rows, the
// tallest a key grows to where the screen has room to spare, and the captions' heights,
// a letter's and a word's (on a key of two, "Вверх"), as a phone's keyboard has them.
constexpr int NarrowGap = 2;
constexpr int NarrowRowGap = 4;
constexpr int NarrowTallestKey = 52;
constexpr int NarrowLetter = 20;
constexpr int NarrowWord = 16;
// CSS pixels round the controls above the narrow keyboard: the screen's edge frames them.
constexpr int NarrowMargin = 4;
// Design pixels a control needs beyond its text's height: an edit's borders and a line's
// own room above and below its letters.
constexpr int TextFrame = 8;

bool Meet(TRect a, TRect b)
{
    return a.Top < b.Bottom() && b.Top < a.Bottom();
}

// The controls above a narrow keyboard, in design pixels, and the scale they are drawn at.
struct Upper {
    double scale = 1;
    std::vector<TRect> bounds; // indexed as the design's controls
    std::vector<int> fonts;
    TRect extent; // what they cover together
};

// The `upper` controls, placed at `placed`, in a room of `room` CSS pixels: as large as
// the controls that keep their places allow. A text that would come out under MinText is
// drawn at MinText; a control that cannot hold it so grows round its middle to hold it,
// and such controls on one line keep their order and the design's gaps from the line's
// left, moved left as a whole where they would leave the room.
Upper Fit(const std::vector<Arrangement::Control>& controls, const std::vector<bool>& upper,
          const std::vector<TRect>& placed, TSize room)
{
    const std::size_t count = controls.size();
    const TSize inside{room.Width - 2 * NarrowMargin, room.Height - 2 * NarrowMargin};
    auto tooSmall = [&](std::size_t i, double scale) {
        return controls[i].font > 0 && controls[i].font * scale < Arrangement::MinText;
    };
    auto least = [](double scale) {
        return static_cast<int>(std::ceil(Arrangement::MinText / scale));
    };
    // A growing control no longer bounds the scale, which can leave another text too
    // small in turn: the set only grows, so this ends.
    std::vector<bool> grows(count);
    double scale = 1;
    TRect fixed;
    for (bool changed = true; changed;) {
        fixed = TRect();
        for (std::size_t i = 0; i < count; ++i)
            if (upper[i] && !grows[i])
                fixed = fixed.United(placed[i]);
        if (fixed.IsEmpty())
            for (std::size_t i = 0; i < count; ++i)
                if (upper[i])
                    fixed = fixed.United(placed[i]);
        scale = FitScale(fixed.Size(), inside);
        changed = false;
        for (std::size_t i = 0; i < count; ++i)
            if (upper[i] && !grows[i] && tooSmall(i, scale) &&
                least(scale) + TextFrame > placed[i].Height)
                changed = grows[i] = true;
    }

    // At the scale found, some of those left out may hold their text after all.
    for (std::size_t i = 0; i < count; ++i)
        grows[i] = upper[i] && tooSmall(i, scale) && least(scale) + TextFrame > placed[i].Height;

    Upper fitted;
    fitted.bounds = placed;
    for (std::size_t i = 0; i < count; ++i)
        fitted.fonts.push_back(upper[i] && tooSmall(i, scale) ? least(scale) : controls[i].font);
    std::vector<int> growing;
    for (std::size_t i = 0; i < count; ++i) {
        if (!grows[i])
            continue;
        const Arrangement::Control& control = controls[i];
        TRect& bounds = fitted.bounds[i];
        const int height = std::max(bounds.Height, fitted.fonts[i] + TextFrame);
        bounds.Top -= (height - bounds.Height) / 2;
        bounds.Height = height;
        if (control.widensWithText)
            bounds.Width =
                static_cast<int>(std::ceil(double(bounds.Width) * fitted.fonts[i] / control.font));
        growing.push_back(static_cast<int>(i));
    }
    std::sort(growing.begin(), growing.end(),
              [&](int a, int b) { return placed[a].Left < placed[b].Left; });
    const int roomRight = fixed.Left + static_cast<int>(inside.Width / scale);
    std::vector<bool> lined(count);
    for (int first : growing) {
        if (lined[first])
            continue;
        std::vector<int> line;
        for (int i : growing)
            if (!lined[i] && Meet(placed[first], placed[i])) {
                line.push_back(i);
                lined[i] = true;
            }
        for (std::size_t k = 1; k < line.size(); ++k)
            fitted.bounds[line[k]].Left = fitted.bounds[line[k - 1]].Right() +
                                          (placed[line[k]].Left - placed[line[k - 1]].Right());
        const int over = fitted.bounds[line.back()].Right() - roomRight;
        if (over > 0)
            for (int i : line)
                fitted.bounds[i].Left -= over;
    }
    for (std::size_t i = 0; i < count; ++i)
        if (upper[i])
            fitted.extent = fitted.extent.United(fitted.bounds[i]);
    // Those that keep their places may leave the others too little room: then all are drawn
    // smaller, their texts still at MinText.
    fitted.scale = std::min(scale, FitScale(fitted.extent.Size(), inside));
    for (std::size_t i = 0; i < count; ++i)
        if (upper[i] && tooSmall(i, fitted.scale))
            fitted.fonts[i] = least(fitted.scale);
    return fitted;
}

} // namespace

Arrangement::Drawn Arrangement::Arrange(const Design& design, TSize viewport)
{
    const std::size_t count = design.controls.size();
    Drawn drawn;
    for (const Control& control : design.controls) {
        drawn.controls.push_back(control.bounds);
        drawn.fonts.push_back(control.font);
    }
    drawn.scale = FitScale({design.extent.Width + Margin, design.extent.Height + Margin}, viewport);
    drawn.extent = {design.extent.Width + Margin, design.extent.Height + Margin};

    std::vector<bool> isKey(count);
    TSize smallestKey;
    int keysTop = 0;
    int keysBottom = 0;
    for (const std::vector<int>& row : design.keyRows)
        for (int key : row) {
            const TRect bounds = design.controls[key].bounds;
            const bool first = smallestKey == TSize();
            smallestKey = {first ? bounds.Width : std::min(smallestKey.Width, bounds.Width),
                           first ? bounds.Height : std::min(smallestKey.Height, bounds.Height)};
            keysTop = first ? bounds.Top : std::min(keysTop, bounds.Top);
            isKey[key] = true;
            keysBottom = std::max(keysBottom, bounds.Bottom());
        }
    if (smallestKey == TSize() || (smallestKey.Width * drawn.scale >= MinKey.Width &&
                                   smallestKey.Height * drawn.scale >= MinKey.Height))
        return drawn;

    // The controls below the keyboard come up either under those above it, at the
    // distance they had from the keyboard, or beside them, level with their bottom:
    // whichever draws everything larger (on a phone upright, under; on its side, beside).
    std::vector<bool> upper(count);
    int aboveBottom = 0;
    TRect below;
    for (std::size_t i = 0; i < count; ++i) {
        const TRect bounds = design.controls[i].bounds;
        upper[i] = !isKey[i] && design.controls[i].shown;
        if (upper[i] && bounds.Top < keysTop)
            aboveBottom = std::max(aboveBottom, bounds.Bottom());
        else if (upper[i] && bounds.Top >= keysBottom)
            below = below.United(bounds);
    }
    // A control the page sizes to its caption takes at least two of its heights across,
    // room for a number: its design's width is its first caption's, which may be none.
    std::vector<TRect> placed = drawn.controls;
    for (std::size_t i = 0; i < count; ++i)
        if (design.controls[i].widensWithText)
            placed[i].Width = std::max(placed[i].Width, 2 * placed[i].Height);
    std::vector<TRect> under = placed;
    std::vector<TRect> beside = placed;
    const TRect besideLine(0, aboveBottom - below.Height, 1, below.Height);
    int besideLeft = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (upper[i] && design.controls[i].bounds.Top < keysTop &&
            Meet(design.controls[i].bounds, besideLine))
            besideLeft = std::max(besideLeft, design.controls[i].bounds.Right() + Margin);
    for (std::size_t i = 0; i < count; ++i)
        if (upper[i] && design.controls[i].bounds.Top >= keysBottom) {
            under[i].Top = aboveBottom + (under[i].Top - keysBottom);
            beside[i].Top += besideLine.Top - below.Top;
            beside[i].Left += besideLeft - below.Left;
        }

    // Each key keeps its share of its row: "Вверх" is two keys wide as designed.
    const TRect first = design.controls[design.keyRows.front().front()].bounds;
    const int designPitch =
        design.keyRows.front().size() > 1
            ? design.controls[design.keyRows.front()[1]].bounds.Left - first.Left
            : first.Width;
    auto units = [&](int key) {
        return std::max(1, static_cast<int>(std::lround(double(design.controls[key].bounds.Width) /
                                                        designPitch)));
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

    // The controls above are fitted over the least keyboard; the keys take what room
    // they leave, up to a comfortable height.
    const TSize room{viewport.Width, viewport.Height - rowCount * (MinKey.Height + NarrowRowGap)};
    const Upper underFit = Fit(design.controls, upper, under, room);
    const Upper besideFit = Fit(design.controls, upper, beside, room);
    const Upper& fitted = besideFit.scale > underFit.scale ? besideFit : underFit;
    const double scale = fitted.scale;
    const int upperHeight =
        static_cast<int>(std::ceil(fitted.extent.Height * scale)) + 2 * NarrowMargin;
    const int keyHeight = std::clamp((viewport.Height - upperHeight) / rowCount - NarrowRowGap,
                                     MinKey.Height, NarrowTallestKey);
    const int keyboardHeight = rowCount * (keyHeight + NarrowRowGap);

    // Places round down and sizes up, so that no key is drawn below its size.
    auto place = [scale](double css) { return static_cast<int>(std::floor(css / scale)); };
    auto size = [scale](double css) { return static_cast<int>(std::ceil(css / scale)); };
    for (int r = 0; r < rowCount; ++r) {
        const std::vector<int>& row = design.keyRows[r];
        int rowUnits = 0;
        for (int key : row)
            rowUnits += units(key);
        int left = (viewport.Width - rowUnits * pitch) / 2;
        const int top = viewport.Height - keyboardHeight + r * (keyHeight + NarrowRowGap);
        for (int key : row) {
            const int width = units(key) * pitch - NarrowGap;
            drawn.controls[key] = {place(left + NarrowGap / 2.0), place(top), size(width),
                                   size(keyHeight)};
            drawn.fonts[key] = size(units(key) > 1 ? NarrowWord : NarrowLetter);
            left += units(key) * pitch;
        }
    }
    // The controls above stand in the middle of the room the keyboard leaves them.
    const int acrossSlack =
        std::max(0, place(viewport.Width) - fitted.extent.Width) / 2 - fitted.extent.Left;
    const int downSlack =
        std::max(0, place(viewport.Height - keyboardHeight) - fitted.extent.Height) / 2 -
        fitted.extent.Top;
    for (std::size_t i = 0; i < count; ++i)
        if (upper[i]) {
            drawn.controls[i] = fitted.bounds[i];
            drawn.controls[i].Left += acrossSlack;
            drawn.controls[i].Top += downSlack;
            drawn.fonts[i] = fitted.fonts[i];
        }
    drawn.scale = scale;
    drawn.extent = {place(viewport.Width), place(viewport.Height)};
    return drawn;
}
