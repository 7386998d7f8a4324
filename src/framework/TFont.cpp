#include "TFont.h"

TFont ClassicFont(int height, bool bold)
{
    // "MS Sans Serif" where it exists; elsewhere the nearest sans serif with the same
    // proportions. Where the machine has none of these, its own sans serif stands in,
    // narrowed where wider.
    return {{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial"}, height, bold};
}
