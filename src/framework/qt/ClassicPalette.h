#pragma once

#include <QPalette>

// The classic desktop colours every form shows, whatever the desktop's theme: a
// light grey face, white boxes and black text, each text at least 4.5:1 against
// its background, disabled text included.
QPalette ClassicPalette();
