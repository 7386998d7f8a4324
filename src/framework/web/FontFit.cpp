#include "../TFont.h"

// The page draws a font in the first of its families that the browser has, and a
// label takes the width of its caption: the browser keeps each caption whole by
// itself, and no family needs to be looked up here.
TFont FittedFont(const TFont& font, const std::vector<std::string>&, int)
{
    return font;
}
