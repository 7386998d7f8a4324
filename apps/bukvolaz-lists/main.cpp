// bukvolaz-lists: checks the game's word lists and builds them from a plain list of words;
// without a command, its window does the same for people who never open a command line.

#include "ListBuilder.h"
#include "ListChecker.h"
#include "ListText.h"
#include "ListWindow.h"
#include "PageWriter.h"
#include "Places.h"
#include "ScormPackage.h"
#include "framework/qt/QtTexts.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace
{

constexpr int UsageError = 2;

constexpr std::string_view Help = R"(Использование: bukvolaz-lists [ФАЙЛ]
  или:          bukvolaz-lists check [ПАПКА]
  или:          bukvolaz-lists build [--force] ИСТОЧНИК [ПАПКА]
  или:          bukvolaz-lists page ИСТОЧНИК ФАЙЛ.html
  или:          bukvolaz-lists scorm [--force] ИСТОЧНИК ФАЙЛ.zip
Проверяет и собирает списки слов игры «Букволаз», 3.txt … 12.txt.
Без команды открывает окно «Букволаз — свои слова» (со словами из ФАЙЛА).

Команды:
  check [ПАПКА]           проверить 3.txt … 12.txt в ПАПКЕ (по умолчанию в текущей):
                          Windows-1251, в каждой строке слово из заглавных букв А–Я
                          без Ё нужной длины, хотя бы два слова, в конце строка «.»;
                          сообщает о каждой ошибке с файлом и номером строки
  build ИСТОЧНИК [ПАПКА]  записать 3.txt … 12.txt в ПАПКУ (по умолчанию в текущую)
                          из ИСТОЧНИКА: текста в UTF-8, UTF-16 (с меткой BOM) или
                          Windows-1251, слова в строке — через пробел, запятую или
                          точку с запятой, в любом регистре, с Ё или без; строки,
                          которые начинаются с #, пропускаются; в рядах, для
                          которых в ИСТОЧНИКЕ нет слов, будут слова игры
  page ИСТОЧНИК ФАЙЛ.html записать игру одной страницей со словами ИСТОЧНИКА
                          (ряды без них — из списков игры): её можно открыть в
                          браузере прямо с диска, отправить ученикам или выложить
                          на сайт школы
  scorm ИСТОЧНИК ФАЙЛ.zip записать ту же игру пакетом SCORM 1.2 для Moodle и других
                          школьных платформ: платформа запишет в журнал оценок
                          результат каждого ученика

Параметры:
  --force      при build и scorm заменять и файлы, которые записаны не этой
               программой
  -h, --help   показать эту справку и выйти
  --version    показать версию и выйти

Код выхода: 0 — всё в порядке, 1 — в списках или в источнике есть ошибки,
2 — программа вызвана неправильно.

Примеры:
  bukvolaz-lists check data
  bukvolaz-lists build мои-слова.txt мои-списки
  bukvolaz-lists page мои-слова.txt букволаз-класс.html
  bukvolaz-lists scorm мои-слова.txt букволаз-moodle.zip
)";

const std::set<std::string_view> Commands = {"check", "build", "page", "scorm"};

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
    QTranslator qtTexts; // the file and folder dialogs in Russian, as the game's boxes are
    UseQtTexts(qtTexts);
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
    if (arguments.size() == 2 && !Commands.contains(arguments[1])) {
        const std::filesystem::path file = PathFromArgument(arguments[1]);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            return RunWindow(argc, argv, file);
    }

    UseParentConsole();
    // Its folder is where the bundled lists are found.
    const QCoreApplication application(argc, argv);
    std::vector<std::string_view> operands;
    bool force = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            std::cout << Help;
            return 0;
        }
        if (argument == "--version") {
            std::cout << "bukvolaz-lists " BUKVOLAZ_VERSION "\n";
            return 0;
        }
        if (argument == "--force")
            force = true;
        else if (argument.starts_with('-') && argument != "-")
            return Usage("неизвестный параметр " + std::string(argument));
        else
            operands.push_back(argument);
    }
    if (operands.empty())
        return Usage("не указана команда: check, build, page или scorm");

    const std::string_view command = operands.front();
    const std::vector<std::string_view> paths(operands.begin() + 1, operands.end());
    if (command == "check") {
        if (force)
            return Usage("--force бывает только у команд build и scorm");
        if (paths.size() > 1)
            return Usage("check проверяет одну папку");
        return RunCheck(PathFromArgument(paths.empty() ? "." : paths[0]), std::cout, std::cerr);
    }
    if (command == "build") {
        if (paths.empty() || paths.size() > 2)
            return Usage("build ждёт источник и, может быть, папку");
        return RunBuild(PathFromArgument(paths[0]),
                        PathFromArgument(paths.size() > 1 ? paths[1] : "."), BundledListsFolder(),
                        force, std::cout, std::cerr);
    }
    if (command == "page") {
        if (force)
            return Usage("--force бывает только у команд build и scorm");
        if (paths.size() != 2)
            return Usage("page ждёт источник и файл страницы");
        return RunPage(PathFromArgument(paths[0]), PathFromArgument(paths[1]), BundledListsFolder(),
                       std::cout, std::cerr);
    }
    if (command == "scorm") {
        if (paths.size() != 2)
            return Usage("scorm ждёт источник и файл пакета");
        return RunScorm(PathFromArgument(paths[0]), PathFromArgument(paths[1]),
                        BundledListsFolder(), force, std::cout, std::cerr);
    }
    return Usage("неизвестная команда " + std::string(command) +
                 ": бывают check, build, page и scorm");
}
