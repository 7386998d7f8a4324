#pragma once

#include "../Types.h"

#include <vector>

// Where a form's controls are drawn on a page. Where the design fits, as designed;
// where it does not, in proportion, as on the desktop. Where that would make the keys
// of its key rows smaller than a finger, the key rows become a phone's keyboard across
// the whole width at the bottom, each key at least MinKey, and the other controls are
// drawn in proportion above them. Nothing moves out of its order, and nothing needs
// scrolling. Pure arithmetic: the form hands it the design and the page's size.
namespace Arrangement
{
// CSS pixels: a phone's own keys, above the 24 that WCAG 2.2 asks at least.
inline constexpr TSize MinKey{28, 40};

struct Design {
    TSize extent;                          // the controls' own, from the form
    std::vector<TRect> controls;           // design bounds, all of the form's controls
    std::vector<std::vector<int>> keyRows; // indices into controls, top row first
};

struct Drawn {
    double scale = 1;            // CSS pixels per design pixel
    TSize extent;                // of the drawn client area, in design pixels
    std::vector<TRect> controls; // where each control goes, in design pixels
    int keyFont = 0;             // the keys' font height in design pixels; 0: as designed
};

Drawn Arrange(const Design& design, TSize viewport);
} // namespace Arrangement
