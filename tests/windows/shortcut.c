/* Prints what a Windows shortcut (.lnk) starts, as Windows itself reads it: its target, then
 * its working folder, one a line, in UTF-8. The installer's test runs it under Wine.
 * Usage: shortcut.exe <shortcut> */
#define COBJMACROS
#include <windows.h>
#include <shlobj.h>
#include <stdio.h>

static void print_utf8(const wchar_t *text)
{
    char line[4 * MAX_PATH];
    WideCharToMultiByte(CP_UTF8, 0, text, -1, line, sizeof line, NULL, NULL);
    printf("%s\n", line);
}

int main(void)
{
    int count;
    wchar_t **args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count != 2) {
        fprintf(stderr, "usage: shortcut <shortcut.lnk>\n");
        return 2;
    }
    CoInitialize(NULL);
    IShellLinkW *link;
    IPersistFile *file;
    wchar_t target[MAX_PATH], folder[MAX_PATH];
    if (FAILED(CoCreateInstance(&CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, &IID_IShellLinkW, (void **)&link))
        || FAILED(IShellLinkW_QueryInterface(link, &IID_IPersistFile, (void **)&file))
        || FAILED(IPersistFile_Load(file, args[1], STGM_READ))
        || FAILED(IShellLinkW_GetPath(link, target, MAX_PATH, NULL, 0))
        || FAILED(IShellLinkW_GetWorkingDirectory(link, folder, MAX_PATH))) {
        fprintf(stderr, "shortcut: cannot read the shortcut\n");
        return 1;
    }
    print_utf8(target);
    print_utf8(folder);
    return 0;
}
