#pragma once

#include "../Types.h"

#include <vector>

// Where a form's controls are drawn on a page. Where the design fits, as designed;
// where it does not, in proportion, as on the desktop. Where that would make the keys
// of its key rows smaller than a finger, the key rows become a phone's keyboard across
// the whole width at the bottom, each key at least MinKey, and the other controls are
// drawn as large as the room above it allows, every text at least MinText high. Nothing
// moves out of its order, and nothing needs scrolling. Pure arithmetic: the form hands
// it the design and the page's size.
namespace Arrangement
{
// CSS pixels: a phone's own keys, above the 24 that WCAG 2.2 asks at least.
inline constexpr TSize MinKey{28, 40};
// CSS pixels: the least text a child reads on a phone held at arm's length.
inline constexpr int MinText = 12;

struct Control {
    TRect bounds;                // as designed
    int font = 0;                // its text's height in design pixels; 0: no text
    bool shown = true;           // false: the page never shows it, and it takes no room
    bool widensWithText = false; // the page sizes it to its caption, as a label
};

struct Design {
    TSize extent;                          // the controls' own, from the form
    std::vector<Control> controls;         // all of the form's controls
    std::vector<std::vector<int>> keyRows; // indices into controls, top row first
};

struct Drawn {
    double scale = 1;            // CSS pixels per design pixel
    TSize extent;                // of the drawn client area, in design pixels
    std::vector<TRect> controls; // where each control goes, in design pixels
    std::vector<int> fonts;      // each control's font height, in design pixels
};

Drawn Arrange(const Design& design, TSize viewport);
} // namespace Arrangement
