#pragma once

#include <QRect>

class QScreen;

// A Wayland compositor tells a window neither the work area nor the title bar it
// draws itself: Qt reports the whole screen as available, and no frame where the
// compositor decorates. Where it is so, the room is the screen less an allowance
// for each, and the compositor, which places the window, keeps it clear of its
// panels. Nor is Qt's pixel ratio always the scale the screen shows: a fractional
// scale is drawn at the next whole one and shrunk, and XWayland's windows are
// drawn at 1 and enlarged.

// The tallest panel of the desktops' defaults: Plasma's, 44 pixels (GNOME's top bar
// and weston's panel are 32).
constexpr int PanelAllowance = 44;
// KWin's title bar in its Breeze decoration, at its default size and font: 37
// pixels above the window, and no borders at the sides.
constexpr int TitleBarAllowance = 37;

// The room for a window, and how many of the screen's own pixels show each of the
// window's.
struct ScreenRoom {
    QRect workArea;
    double deviceScale;
};

// The room under a Wayland compositor whose output is outputPixels in its own
// pixels (empty where unknown), for a window of that frame on a screen as Qt
// reports it: its geometry, its available area and its pixel ratio.
ScreenRoom RoomUnderWayland(QRect screen, QRect available, double pixelRatio, QSize frame,
                            QSize outputPixels, bool native);

// The room a window of that frame (as Qt knows it) may take on the screen: the
// work area and pixel ratio the window system tells, made good under a Wayland
// compositor, native or through XWayland.
ScreenRoom RoomOf(const QScreen* screen, QSize frame);
