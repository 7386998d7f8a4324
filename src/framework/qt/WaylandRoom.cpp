#include "WaylandRoom.h"

namespace
{
QRect Divided(QRect rect, double by)
{
    return QRect(QPoint(int(rect.x() / by), int(rect.y() / by)),
                 QSize(int(rect.width() / by), int(rect.height() / by)));
}
} // namespace

ScreenRoom RoomUnderWayland(QRect screen, QRect available, double pixelRatio, QSize frame,
                            QSize outputPixels, bool native)
{
    double deviceScale = pixelRatio;
    if (!outputPixels.isEmpty()) {
        if (native && pixelRatio > 1 && screen.width() >= outputPixels.width()) {
            // mutter at a whole scale tells Qt the screen in its own pixels, and the
            // scale besides: the window's pixels are that many of the screen's.
            screen = Divided(screen, pixelRatio);
            available = Divided(available, pixelRatio);
        } else {
            deviceScale = double(outputPixels.width()) / screen.width();
        }
    }
    if (available != screen)
        return {available, deviceScale};
    // A frame of Qt's own drawing (GNOME, weston) is counted as any frame is; none
    // means the compositor's, and the title bar is all of it.
    const int title = frame.height() <= 0 ? TitleBarAllowance : 0;
    return {screen.adjusted(0, PanelAllowance + title, 0, 0), deviceScale};
}
