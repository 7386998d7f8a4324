/*
 * Parses the arguments of the word list tool, runs one of its four commands and turns the outcome
 * into printed lines and an exit code. RunCommandLine splits the arguments into options and
 * operands, checks how many operands the command takes and hands the paths to RunCheck, RunBuild,
 * RunPage or RunScorm. The last two share RunOneFile and differ in the function that makes the
 * file and in their messages; they and RunBuild load the words through ReadSource first. Results
 * go to `out`, errors and warnings to `faults`, so the two can be redirected apart. Nothing is
 * kept between calls.
 */
#include "CommandLine.h"

#include "ListChecker.h"
#include "ListServices.h"
#include "ListText.h"
#include "wordlists/WordListFile.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace
{

// Printed as it stands by --help, so line breaks and column alignment here are what the user sees.
// The operands, defaults and exit codes it promises are carried out by RunCommandLine and the Run
// functions: a change there needs the same change here.
constexpr std::string_view Help = R"(Использование: bukvolaz-lists [ФАЙЛ]
  или:          bukvolaz-lists check [ПАПКА]
  или:          bukvolaz-lists build [--force] [--] ИСТОЧНИК [ПАПКА]
  или:          bukvolaz-lists page [--force] [--] ИСТОЧНИК ФАЙЛ.html
  или:          bukvolaz-lists scorm [--force] [--] ИСТОЧНИК ФАЙЛ.zip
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
  --force      при build, page и scorm заменять и файлы, которые записаны не этой
               программой
  --           дальше — только имена файлов и папок, даже если они начинаются с «-»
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

// What IsCommand looks through. A new command needs the array's size raised, a branch in
// RunCommandLine, and its name added to the help and to the two messages that list the commands;
// with an entry here alone it would still end as an unknown command.
constexpr std::array<std::string_view, 4> Commands = {"check", "build", "page", "scorm"};

// Returns the exit code, so that a caller can report a wrong call and leave in one statement.
// `problem` may view a temporary string, since it is printed before the call ends.
int Usage(std::ostream& faults, std::string_view problem)
{
    faults << "bukvolaz-lists: " << problem << "\nПодробнее: bukvolaz-lists --help\n";
    return UsageError;
}

// Prints an error as "file: ошибка: ...", the file being the one the error names, if any.
void PrintError(std::ostream& faults, const std::string& file, const Exception& error)
{
    // Callers pass the source's name as `file`, but a failure may concern another file, such as a
    // list being written. When the error carries its own path, that path is printed instead, so
    // that the user is not sent to the source for a fault that lies elsewhere.
    const auto* fileError = dynamic_cast<const EListFileError*>(&error);
    faults << (fileError ? ShownPath(fileError->File) : file) << ": ошибка: " << error.Message()
           << '\n';
}

void PrintFault(std::ostream& out, const std::string& file, const ListFault& fault)
{
    out << file;
    if (fault.Line > 0)
        out << ':' << fault.Line;
    out << (fault.IsWarning() ? ": предупреждение: " : ": ошибка: ") << fault.Message << '\n';
}

// The source's words, with a warning for each dropped one; nothing, said, when it cannot be
// read.
std::optional<SourceWords> ReadSource(const std::filesystem::path& source, std::ostream& faults)
{
    const std::string sourceName = ShownPath(source);
    try {
        // Bytes, then text, then words: a failure in any of the three steps lands in the one
        // handler below. Dropped words are only warned about: the remaining words are still
        // returned, and the warnings alone do not change the exit code.
        SourceWords words = ReadSourceWords(DecodeSourceText(ReadInputFile(source)));
        for (const SourceLine& line : words.Dropped)
            faults << sourceName << ':' << line.Line << ": предупреждение: " << line.Message
                   << '\n';
        return words;
    } catch (const Exception& error) {
        PrintError(faults, sourceName, error);
        return std::nullopt;
    }
}

// The closing line for failures that leave the files as they were. RunBuild does not use it for
// EListSetError, where writing may have begun and the folder's real state has to be told instead.
constexpr std::string_view NothingWritten = "Ничего не записано.";

} // namespace

bool IsCommand(const std::string& argument)
{
    // The whole argument must match, in the same case: "build" is a command, while "Build",
    // "--help" and "build.txt" are not.
    return std::find(Commands.begin(), Commands.end(), argument) != Commands.end();
}

// Looks first for traces of an interrupted build, then checks each list by itself, going on after
// an error so that one run reports the faults of the whole set. A build cut off while lists were
// being replaced or put back counts as an error even if each list passes, because the set may mix
// new and old lists; one cut off before replacing is only a warning.
int RunCheck(const std::filesystem::path& folder, std::ostream& out, std::ostream& faults)
{
    bool anyErrors = false;
    const std::string folderName = ShownPath(folder);
    switch (InterruptedBuildIn(folder)) {
    case Interrupted::Replacing:
    case Interrupted::PuttingBack:
        faults << folderName
               << ": ошибка: запись списков в эту папку прервалась на полпути (или идёт сейчас): "
                  "часть списков может быть новой, часть прежней; запустите сборку в эту папку "
                  "снова, и она закончит прерванную\n";
        anyErrors = true;
        break;
    case Interrupted::BeforeReplacing:
        faults << folderName
               << ": предупреждение: запись списков в эту папку прервалась (или идёт сейчас) до "
                  "замены списков: списки в папке — прежние, целые\n";
        break;
    case Interrupted::None:
        break;
    }
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const std::filesystem::path path = folder / WordListName(rowLength);
        const std::string file = ShownPath(path);
        ListCheck check;
        try {
            check = CheckList(ReadInputFile(path), rowLength);
        } catch (const Exception& error) {
            check.Faults.push_back({0, ListFaultKind::CannotRead, error.Message()});
        }
        for (const ListFault& fault : check.Faults)
            PrintFault(faults, file, fault);
        // Warnings are printed above but do not fail the list: a file with warnings alone still
        // gets its "ok" line and leaves the exit code at 0.
        if (check.HasErrors())
            anyErrors = true;
        else
            out << file << ": ok, слов в игре: " << check.DrawableWords << '\n';
    }
    return anyErrors ? 1 : 0;
}

// Reads the source before touching the folder, so a bad source ends the run with nothing changed.
// BuildLists does the writing; the rest turns its result or its exception into a report. The
// success lines come after it returns, so no list is announced as written while a later one could
// still fail.
int RunBuild(const std::filesystem::path& source, const std::filesystem::path& folder,
             const std::filesystem::path& bundledFolder, bool force, std::ostream& out,
             std::ostream& faults)
{
    const std::optional<SourceWords> words = ReadSource(source, faults);
    if (!words) {
        faults << NothingWritten << '\n';
        return 1;
    }
    // Filled by BuildLists through a reference rather than returned with the lists, so that the
    // note survives when BuildLists throws and can be printed beside the refusal or the error.
    std::optional<std::string> recovered;
    GameLists lists;
    try {
        lists = BuildLists(*words, folder, bundledFolder, force, recovered);
    } catch (const EForeignLists& refused) {
        // Every refused list is named, not just the first, so that the user can judge them all
        // before adding --force.
        for (const ForeignList& list : refused.Lists)
            faults << ShownPath(list.File) << ": ошибка: " << DescribeForeignList(list)
                   << "; чтобы заменить его, добавьте --force\n";
        if (recovered)
            faults << *recovered << '\n';
        faults << NothingWritten << '\n';
        return 1;
    } catch (const EListSetError& error) {
        // This handler must stand before the one for Exception, which would catch this error too
        // and report that nothing was written. What the folder holds now is taken from the error
        // itself.
        PrintError(faults, ShownPath(source), error);
        if (recovered)
            faults << *recovered << '\n';
        faults << DescribeFolderAfterFailure(error.Holds) << '\n';
        return 1;
    } catch (const Exception& error) {
        PrintError(faults, ShownPath(source), error);
        faults << NothingWritten << '\n';
        return 1;
    }
    if (recovered)
        out << *recovered << '\n';
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const RowList& row = lists[RowIndex(rowLength)];
        out << ShownPath(folder / WordListName(rowLength))
            << ": записан, слов в игре: " << row.Words.size()
            << (row.FromSource ? ", ваши" : ", из списка игры") << '\n';
    }
    out << DescribeRows(RowsFilledBy(lists)) << '\n';
    if (words->Repeats > 0)
        out << "Повторов убрано: " << words->Repeats << '\n';
    return 0;
}

namespace
{
// One file of the source's words, made by `make`, which says what it wrote: a page, or what
// holds one; `notWritten` ends the report of a failure.
using MakeFile = GameLists (*)(const SourceWords&, const std::filesystem::path&,
                               const std::filesystem::path&, bool);
// The common course of `page` and `scorm`. `make` gets the words, the target file, the bundled
// lists' folder and the force flag, and returns the lists it used, from which the summary of rows
// is printed. Both ways to fail, an unreadable source and an exception from `make`, end with
// `notWritten` and exit code 1.
int RunOneFile(const std::filesystem::path& source, const std::filesystem::path& file,
               const std::filesystem::path& bundledFolder, bool force, MakeFile make,
               std::string_view written, std::string_view notWritten, std::ostream& out,
               std::ostream& faults)
{
    const std::optional<SourceWords> words = ReadSource(source, faults);
    if (!words) {
        faults << notWritten << '\n';
        return 1;
    }
    try {
        const GameLists lists = make(*words, file, bundledFolder, force);
        out << ShownPath(file) << ": " << written << '\n'
            << DescribeRows(RowsFilledBy(lists)) << '\n';
        return 0;
    } catch (const Exception& error) {
        PrintError(faults, ShownPath(source), error);
    }
    faults << notWritten << '\n';
    return 1;
}
} // namespace

int RunPage(const std::filesystem::path& source, const std::filesystem::path& page,
            const std::filesystem::path& bundledFolder, bool force, std::ostream& out,
            std::ostream& faults)
{
    return RunOneFile(source, page, bundledFolder, force, MakePage, "записана страница игры",
                      "Страница не записана.", out, faults);
}

int RunScorm(const std::filesystem::path& source, const std::filesystem::path& package,
             const std::filesystem::path& bundledFolder, bool force, std::ostream& out,
             std::ostream& faults)
{
    return RunOneFile(source, package, bundledFolder, force, MakeScormPackage,
                      "записан пакет SCORM 1.2 для Moodle", "Пакет не записан.", out, faults);
}

int RunCommandLine(const std::vector<std::string>& arguments,
                   const std::filesystem::path& bundledFolder, std::ostream& out,
                   std::ostream& faults)
{
    // Views into `arguments`, which outlives them because the caller owns it for the whole call;
    // nothing is copied until a path is made.
    std::vector<std::string_view> operands;
    bool force = false;
    bool onlyOperands = false;
    // Options and operands may be mixed, so "--force build a.txt" and "build a.txt --force" mean
    // the same. Arguments are taken from left to right and the first decisive one wins: "--help
    // --bad" prints the help, "--bad --help" is a wrong call. After "--" even "--help" is an
    // operand, and a lone "-" is one anywhere.
    for (const std::string& argument : arguments) {
        if (onlyOperands) {
            operands.push_back(argument);
        } else if (argument == "--") {
            onlyOperands = true;
        } else if (argument == "-h" || argument == "--help") {
            out << Help;
            return 0;
        } else if (argument == "--version") {
            out << "bukvolaz-lists " BUKVOLAZ_VERSION "\n";
            return 0;
        } else if (argument == "--force") {
            force = true;
        } else if (argument.starts_with('-') && argument != "-") {
            return Usage(faults, "неизвестный параметр " + argument +
                                     "; имя, которое начинается с «-», пишут после --");
        } else {
            operands.push_back(argument);
        }
    }
    if (operands.empty())
        return Usage(faults, "не указана команда: check, build, page или scorm");

    const std::string_view command = operands.front();
    const std::vector<std::string_view> paths(operands.begin() + 1, operands.end());
    // An empty name is easily passed by a script whose variable is not set. It is refused for all
    // commands here, before it can be taken for the current folder; that folder has to be asked
    // for with "." or by leaving the operand out.
    if (std::any_of(paths.begin(), paths.end(), [](std::string_view p) { return p.empty(); }))
        return Usage(faults, "имя файла или папки пустое: укажите его, или «.» для текущей папки");
    if (command == "check") {
        // Refused rather than ignored, since check writes nothing that could be forced.
        if (force)
            return Usage(faults, "--force бывает только у команд build, page и scorm");
        if (paths.size() > 1)
            return Usage(faults, "check проверяет одну папку");
        return RunCheck(PathFromArgument(paths.empty() ? "." : paths[0]), out, faults);
    }
    if (command == "build") {
        if (paths.empty() || paths.size() > 2)
            return Usage(faults, "build ждёт источник и, может быть, папку");
        return RunBuild(PathFromArgument(paths[0]),
                        PathFromArgument(paths.size() > 1 ? paths[1] : "."), bundledFolder, force,
                        out, faults);
    }
    if (command == "page") {
        if (paths.size() != 2)
            return Usage(faults, "page ждёт источник и файл страницы");
        return RunPage(PathFromArgument(paths[0]), PathFromArgument(paths[1]), bundledFolder, force,
                       out, faults);
    }
    if (command == "scorm") {
        if (paths.size() != 2)
            return Usage(faults, "scorm ждёт источник и файл пакета");
        return RunScorm(PathFromArgument(paths[0]), PathFromArgument(paths[1]), bundledFolder,
                        force, out, faults);
    }
    return Usage(faults, "неизвестная команда " + std::string(command) +
                             ": бывают check, build, page и scorm");
}
