#pragma once

#include <QString>

#include <filesystem>

// Where the list tool finds the game's own files. The one place that knows how Windows, a
// Linux install and a build of this tree lay them out; both need a QCoreApplication.

// The bundled lists: beside the program, where the Windows zip and installer put them and a
// build of this tree copies them; otherwise where an install on Linux puts them.
std::filesystem::path BundledListsFolder();

// The game's program: beside this one, then where an install puts it, then on PATH. Empty
// when there is none.
QString GameProgram();

// A path held as text, as widgets and Qt's file classes give it, and back.
inline std::filesystem::path PathFromText(const QString& text)
{
    return text.toStdU16String();
}

inline QString TextFromPath(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}
