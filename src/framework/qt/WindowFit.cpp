/*
 * Fits a designed window to a work area: scales what the frame encloses, caps the size at the
 * area, then moves it inside; an empty area leaves size and place as designed.
 */
#include "WindowFit.h"

#include "framework/FitScale.h"

#include <algorithm>
#include <cmath>

namespace
{
// Moves the window by the least that brings it inside the area, or to the area's
// corner where it is larger.
QPoint NearestInside(QRect window, QRect area)
{
    // right() is the last pixel inside, hence the + 1: an area of 0..1919 lets a window 800 wide
    // start at 1120 at most.
    const int left =
        std::max(area.left(), std::min(window.left(), area.right() + 1 - window.width()));
    const int top =
        std::max(area.top(), std::min(window.top(), area.bottom() + 1 - window.height()));
    return {left, top};
}
} // namespace

WindowFit FitWindow(QRect design, QSize frame, QRect workArea, double deviceScale)
{
    const QSize inner = design.size() - frame;
    const QSize room = workArea.size() - frame;
    double scale = 1;
    if (!workArea.isEmpty() && inner.width() > 0 && inner.height() > 0)
        scale = FitScale({inner.width(), inner.height()}, {room.width(), room.height()});
    // At deviceScale 2 the floor is 0.375; at 0.5 the min holds it to 1, so it never enlarges.
    const double legible = std::min(1.0, LegibleScale / deviceScale);
    scale = std::max(scale, legible);
    QSize size = frame + QSize(Scaled(inner.width(), scale), Scaled(inner.height(), scale));
    if (!workArea.isEmpty())
        size = size.boundedTo(workArea.size());
    const QRect outer(design.topLeft(), size);
    return {scale,
            QRect(workArea.isEmpty() ? outer.topLeft() : NearestInside(outer, workArea), size)};
}

int Scaled(int length, double scale)
{
    return int(std::lround(length * scale));
}

QRect Scaled(QRect design, double scale)
{
    const int left = Scaled(design.left(), scale);
    const int top = Scaled(design.top(), scale);
    // Edges are rounded, not the width: at 0.75, left 3 and width 3 span 2 to 5, where a neighbour
    // at 6 begins.
    return QRect(left, top, Scaled(design.left() + design.width(), scale) - left,
                 Scaled(design.top() + design.height(), scale) - top);
}
