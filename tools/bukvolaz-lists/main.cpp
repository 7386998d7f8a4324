// bukvolaz-lists: checks the game's word lists and builds them from a plain list of words.

#include "ListBuilder.h"
#include "ListChecker.h"
#include "ListText.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <QString>

#include <windows.h>

#include <shellapi.h>
#endif

namespace
{

// Returned for a bad command line before either command runs, so scripts can tell it from the 0 or
// 1 of a finished run.
constexpr int UsageError = 2;

constexpr std::string_view Help = R"(Использование: bukvolaz-lists check [ПАПКА]
  или:          bukvolaz-lists build [--force] ИСТОЧНИК [ПАПКА]
Проверяет и собирает списки слов игры «Букволаз», 3.txt … 12.txt.

Команды:
  check [ПАПКА]           проверить 3.txt … 12.txt в ПАПКЕ (по умолчанию в текущей):
                          Windows-1251, в каждой строке слово из заглавных букв А–Я
                          без Ё нужной длины, хотя бы два слова, в конце строка «.»;
                          сообщает о каждой ошибке с файлом и номером строки
  build ИСТОЧНИК [ПАПКА]  записать 3.txt … 12.txt в ПАПКУ (по умолчанию в текущую)
                          из ИСТОЧНИКА: текста в UTF-8, по слову в строке, в любом
                          регистре, с Ё или без; пустые строки и строки, которые
                          начинаются с #, пропускаются

Параметры:
  --force      при build заменять и файлы, которые записаны не этой программой
  -h, --help   показать эту справку и выйти
  --version    показать версию и выйти

Код выхода: 0 — всё в порядке, 1 — в списках или в источнике есть ошибки,
2 — программа вызвана неправильно.

Примеры:
  bukvolaz-lists check data
  bukvolaz-lists build мои-слова.txt мои-списки
)";

// Returns the exit code as well as printing, so that main can report a problem and leave in one
// statement.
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
    // A null result falls through to the narrow arguments below.
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> arguments;
        for (int i = 0; i < count; ++i)
            arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
        // The pointer array and its strings share one allocation, so a single LocalFree releases
        // them all, and only after every string has been copied.
        LocalFree(wide);
        return arguments;
    }
#endif
    return {argv, argv + argc};
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef _WIN32
    // The messages are UTF-8; a console shows them so only when told.
    SetConsoleOutputCP(CP_UTF8);
#endif
    // Owns the text that operands, command and paths merely view, so it must outlive them and stay
    // unchanged.
    const std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    std::vector<std::string_view> operands;
    bool force = false;
    // Starts at 1 to skip the program's name. Arguments are handled strictly from left to right,
    // so "--help --bad" prints the help and returns 0, while "--bad --help" stops with a usage
    // error.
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
        // Options may stand before, between or after the operands. A lone "-" counts as an
        // operand, but "--" is refused as an unknown option, so a path that begins with a dash has
        // to be written like "./-words.txt".
        if (argument == "--force")
            force = true;
        else if (argument.starts_with('-') && argument != "-")
            return Usage("неизвестный параметр " + std::string(argument));
        else
            operands.push_back(argument);
    }
    if (operands.empty())
        return Usage("не указана команда: check или build");

    const std::string_view command = operands.front();
    // The check for empty operands above makes begin() + 1 valid. With "build --force words.txt
    // lists", the command is "build" and paths holds "words.txt" and "lists".
    const std::vector<std::string_view> paths(operands.begin() + 1, operands.end());
    if (command == "check") {
        // Refused here rather than in the loop, because the option may come before the command is
        // known.
        if (force)
            return Usage("--force бывает только у команды build");
        if (paths.size() > 1)
            return Usage("check проверяет одну папку");
        return RunCheck(PathFromArgument(paths.empty() ? "." : paths[0]), std::cout, std::cerr);
    }
    if (command == "build") {
        // The source is required and the folder optional, so one or two paths pass; with one, the
        // lists go to the current folder.
        if (paths.empty() || paths.size() > 2)
            return Usage("build ждёт источник и, может быть, папку");
        return RunBuild(PathFromArgument(paths[0]),
                        PathFromArgument(paths.size() > 1 ? paths[1] : "."), force, std::cout,
                        std::cerr);
    }
    return Usage("неизвестная команда " + std::string(command) + ": бывают check и build");
}
