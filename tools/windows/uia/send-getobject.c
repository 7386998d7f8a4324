/* Asks a window for its UI Automation root, as a screen reader does when it starts:
 * send-getobject <window title>. */
#include <windows.h>

#include <stdio.h>

#define UIA_ROOT_OBJECT_ID (-25)

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        fputs("usage: send-getobject <window title>\n", stderr);
        return 2;
    }
    HWND window = FindWindowW(NULL, argv[1]);
    if (!window) {
        fprintf(stderr, "no window titled %ls\n", argv[1]);
        return 1;
    }
    SendMessageW(window, WM_GETOBJECT, 0, (LPARAM)UIA_ROOT_OBJECT_ID);
    return 0;
}
