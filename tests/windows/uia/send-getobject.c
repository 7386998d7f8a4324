/* Asks a window for its UI Automation root, as a screen reader does when it starts, once
 * the window's program has handled all the input it was given and waits for more:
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
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE program = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, id);
    if (!program || WaitForInputIdle(program, 60000) != 0) {
        fprintf(stderr, "the program of %ls does not come to wait for input\n", argv[1]);
        return 1;
    }
    CloseHandle(program);
    SendMessageW(window, WM_GETOBJECT, 0, (LPARAM)UIA_ROOT_OBJECT_ID);
    return 0;
}
