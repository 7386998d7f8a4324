#include "WaylandRoom.h"

#include <QGuiApplication>
#include <QScreen>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

namespace
{
// The current mode of the compositor's first output, asked on a connection of our
// own: Qt keeps what it was told to itself.
struct OutputMode {
    wl_output* output = nullptr;
    QSize pixels;
};

void Geometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
              const char*, int32_t)
{
}
void Mode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    if (flags & WL_OUTPUT_MODE_CURRENT)
        static_cast<OutputMode*>(data)->pixels = QSize(width, height);
}
void Done(void*, wl_output*) {}
void Scale(void*, wl_output*, int32_t) {}
// Bound at version 2: the events of later versions never come.
wl_output_listener MakeOutputListener()
{
    wl_output_listener listener{};
    listener.geometry = Geometry;
    listener.mode = Mode;
    listener.done = Done;
    listener.scale = Scale;
    return listener;
}
const wl_output_listener OutputListener = MakeOutputListener();

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t version)
{
    auto* mode = static_cast<OutputMode*>(data);
    if (mode->output || std::strcmp(interface, wl_output_interface.name) != 0)
        return;
    mode->output = static_cast<wl_output*>(
        wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 2u)));
    wl_output_add_listener(mode->output, &OutputListener, mode);
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener RegistryListener = {Global, GlobalRemove};

QSize OutputPixels()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return {};
    OutputMode mode;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &mode);
    // The first round trip announces the output, the second its mode.
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    if (mode.output)
        wl_proxy_destroy(reinterpret_cast<wl_proxy*>(mode.output));
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return mode.pixels;
}

// Natively, or through XWayland, whose X screen is the compositor's: weston's tells
// no work area and no frame extents.
bool UnderWayland()
{
    return QGuiApplication::platformName().startsWith("wayland") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
} // namespace

ScreenRoom RoomOf(const QScreen* screen, QSize frame)
{
    if (!UnderWayland())
        return {screen->availableGeometry(), screen->devicePixelRatio()};
    // One output asked once: a screen's mode changes seldom, and then Qt starts anew.
    static const QSize outputPixels = OutputPixels();
    return RoomUnderWayland(screen->geometry(), screen->availableGeometry(),
                            screen->devicePixelRatio(), frame, outputPixels,
                            QGuiApplication::platformName().startsWith("wayland"));
}
