// bukvolaz-lists: checks the game's word lists and builds them from a plain list of words;
// without a command, its window does the same for people who never open a command line.

#include "CommandLine.h"
#include "ListText.h"
#include "ListWindow.h"
#include "Places.h"
#include "RussianDialogs.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace
{

int Usage(std::string_view problem)
{
    std::cerr << "bukvolaz-lists: " << problem << "\nПодробнее: bukvolaz-lists --help\n";
    return UsageError;
}

// The arguments, in UTF-8 on Windows: there the narrow ones come in the ANSI code page,
// which may not hold a folder's name, while the wide command line holds every name.
std::vector<std::string> CommandLineArguments(int argc, char* argv[])
{
#ifdef _WIN32
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> arguments;
        for (int i = 0; i < count; ++i)
            arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
        LocalFree(wide);
        return arguments;
    }
#endif
    return {argv, argv + argc};
}

// The window program on Windows has no console of its own, so that a double-click opens no
// console beside the window; the command line writes to the console it is typed in, unless
// its output is sent elsewhere (a pipe, a file), which it keeps.
void UseParentConsole()
{
#ifdef _WIN32
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    const auto missing = [](DWORD handle) {
        const HANDLE current = GetStdHandle(handle);
        return current == nullptr || current == INVALID_HANDLE_VALUE;
    };
    if (missing(STD_OUTPUT_HANDLE))
        std::freopen("CONOUT$", "w", stdout);
    if (missing(STD_ERROR_HANDLE))
        std::freopen("CONOUT$", "w", stderr);
    // The messages are UTF-8; a console shows them so only when told.
    SetConsoleOutputCP(CP_UTF8);
#endif
}

int RunWindow(int& argc, char* argv[], const std::optional<std::filesystem::path>& file)
{
#ifndef _WIN32
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("QT_QPA_PLATFORM"))
        return Usage("нет графического экрана, и окно открыть негде; в командной строке "
                     "работают команды check и build");
#endif
    QApplication application(argc, argv);
    const RussianQtTexts qtTexts; // the file and folder dialogs in Russian, as the window is
    // The menu entry's name, by which desktops match the window to it and take its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BUKVOLAZ_LISTS_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("bukvolaz")));
    ListWindow window(BundledListsFolder(), GameProgram());
    if (file)
        window.OpenFile(TextFromPath(*file));
    window.show();
    return application.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    // No command, or one file, as a double-click or a file dropped on the program gives.
    if (arguments.size() == 1)
        return RunWindow(argc, argv, std::nullopt);
    if (arguments.size() == 2 && !IsCommand(arguments[1])) {
        const std::filesystem::path file = PathFromArgument(arguments[1]);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            return RunWindow(argc, argv, file);
    }

    UseParentConsole();
    // Its folder is where the bundled lists are found.
    const QCoreApplication application(argc, argv);
    return RunCommandLine({arguments.begin() + 1, arguments.end()}, BundledListsFolder(), std::cout,
                          std::cerr);
}
