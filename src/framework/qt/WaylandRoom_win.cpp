#include "WaylandRoom.h"

#include <QScreen>

// Windows tells the work area and the frame itself.
ScreenRoom RoomOf(const QScreen* screen, QSize)
{
    return {screen->availableGeometry(), screen->devicePixelRatio()};
}
