#pragma once

#include <QRect>

// How large a window designed in pixels is drawn on a screen, and where it stands.
struct WindowFit {
    double scale; // of the design: 1 where it fits
    QRect outer;  // frame included, in the screen's own pixels
};

// The smallest the design is drawn, as a share of its size on the device: the keys'
// captions, the design's smallest text at 11 px, keep 8 px, the least at which every
// capital letter, Й's breve and Щ's tail among them, is still told apart; at 7 px
// Ъ and Ы blur.
constexpr double LegibleScale = 0.75;

// The window as designed (outer bounds, frame included) on a work area, under a
// frame of that extra width and height. Where it fits, nothing changes; where only
// its place does not, it moves by the least that brings it inside; where it is
// larger than the work area, it is drawn smaller in proportion, the frame alone
// keeping its size, but never below the legible scale on a device that draws each
// pixel at deviceScale: from there it takes at most the work area, and scroll bars
// show the rest.
WindowFit FitWindow(QRect design, QSize frame, QRect workArea, double deviceScale);

// A length and a rectangle of the design at a scale, rounded so that neighbours that
// touch in the design still touch.
int Scaled(int length, double scale);
QRect Scaled(QRect design, double scale);
