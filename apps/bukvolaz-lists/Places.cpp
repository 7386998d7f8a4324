/*
 * Looks on disk at each call for the game's lists and program, starting from the running program's
 * folder and taking a place only if the files needed are there.
 */
#include "Places.h"

#include "ListText.h"
#include "game/BoardRows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

const QString GameName = QStringLiteral("bukvolaz");

bool HoldsLists(const QDir& folder)
{
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength)
        if (!folder.exists(QString::fromStdString(WordListName(rowLength))))
            return false;
    return true;
}

bool IsProgram(const QString& path)
{
    const QFileInfo file(path);
    // A folder can carry the executable permission too, so that test alone would let one through.
    return file.isFile() && file.isExecutable();
}

} // namespace

std::filesystem::path BundledListsFolder()
{
    const QDir beside(QCoreApplication::applicationDirPath());
    // The install's folders are known relative to the program's, so that any prefix works.
    const QDir installed(beside.filePath(QStringLiteral(BUKVOLAZ_LISTS_FROM_TOOL)));
    // With a full set in neither place, the program's own folder is still the answer, so a
    // returned path doesn't prove that the lists exist.
    const QDir& folder = HoldsLists(beside) || !HoldsLists(installed) ? beside : installed;
    return PathFromText(folder.absolutePath());
}

QString GameProgram()
{
    const QDir beside(QCoreApplication::applicationDirPath());
    const QString programName = GameName + QStringLiteral(BUKVOLAZ_PROGRAM_SUFFIX);
    for (const QString& candidate :
         {beside.filePath(programName),
          QDir(beside.filePath(QStringLiteral(BUKVOLAZ_GAME_FROM_TOOL))).filePath(programName)})
        if (IsProgram(candidate))
            return QDir::cleanPath(candidate);
    // Empty when PATH has no such program either.
    return QStandardPaths::findExecutable(GameName);
}
