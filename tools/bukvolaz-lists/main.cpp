// bukvolaz-lists: checks the game's word lists and builds them from a plain list of words.

#include "ListBuilder.h"
#include "ListChecker.h"

#include <iostream>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace
{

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

int Usage(std::string_view problem)
{
    std::cerr << "bukvolaz-lists: " << problem << "\nПодробнее: bukvolaz-lists --help\n";
    return UsageError;
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef _WIN32
    // The messages are UTF-8; a console shows them so only when told.
    SetConsoleOutputCP(CP_UTF8);
#endif
    std::vector<std::string_view> operands;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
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
        return Usage("не указана команда: check или build");

    const std::string_view command = operands.front();
    const std::vector<std::string_view> paths(operands.begin() + 1, operands.end());
    if (command == "check") {
        if (force)
            return Usage("--force бывает только у команды build");
        if (paths.size() > 1)
            return Usage("check проверяет одну папку");
        return RunCheck(paths.empty() ? "." : paths[0], std::cout, std::cerr);
    }
    if (command == "build") {
        if (paths.empty() || paths.size() > 2)
            return Usage("build ждёт источник и, может быть, папку");
        return RunBuild(paths[0], paths.size() > 1 ? paths[1] : ".", force, std::cout, std::cerr);
    }
    return Usage("неизвестная команда " + std::string(command) + ": бывают check и build");
}
