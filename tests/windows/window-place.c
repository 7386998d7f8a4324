/* Prints where a top-level window of that title stands, frame included, where its client
 * area stands, and the work area of the monitor it is on, in the screen's own pixels, as
 * Windows itself tells them:
 *   window <left> <top> <right> <bottom>
 *   client <left> <top> <right> <bottom>
 *   work <left> <top> <right> <bottom>
 * The scaled-screen check of the Windows build runs it under Wine.
 * Usage: window-place.exe <title> */
#include <windows.h>
#include <stdio.h>

int main(void)
{
    int count;
    wchar_t **args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count != 2) {
        fprintf(stderr, "usage: window-place <title>\n");
        return 2;
    }
    /* Aware of every monitor's scale, so that nothing is scaled for us on the way. */
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    HWND window = FindWindowW(NULL, args[1]);
    if (!window) {
        fprintf(stderr, "window-place: no window of that title\n");
        return 1;
    }
    RECT place, client;
    POINT corner = {0, 0};
    MONITORINFO monitor = {.cbSize = sizeof monitor};
    if (!GetWindowRect(window, &place) || !GetClientRect(window, &client)
        || !ClientToScreen(window, &corner)
        || !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return 1;
    printf("window %ld %ld %ld %ld\n", place.left, place.top, place.right, place.bottom);
    printf("client %ld %ld %ld %ld\n", corner.x, corner.y, corner.x + client.right,
           corner.y + client.bottom);
    printf("work %ld %ld %ld %ld\n", monitor.rcWork.left, monitor.rcWork.top, monitor.rcWork.right,
           monitor.rcWork.bottom);
    return 0;
}
