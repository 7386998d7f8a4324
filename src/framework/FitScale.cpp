/*
 * Takes the smallest of 1 and the two room-to-design ratios: 800 by 600 in 400 by 600 gives 0.5.
 */
#include "FitScale.h"

#include <algorithm>

double FitScale(TSize design, TSize room)
{
    return std::min({1.0, double(room.Width) / design.Width, double(room.Height) / design.Height});
}
