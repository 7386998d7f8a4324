#pragma once

#include "Types.h"

// The largest scale, at most 1, at which a design of this extent fits the room: 1 where
// it fits as designed, else in proportion to the tighter of its two directions. The
// design's extent must not be empty.
double FitScale(TSize design, TSize room);
