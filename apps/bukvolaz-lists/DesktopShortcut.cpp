/*
 * Puts a shortcut to the game on the user's desktop, with one implementation for Windows and one
 * for other systems, chosen when the program is compiled. Both take the desktop's path from
 * DesktopFolder and turn a failure into an Exception that carries the text to show. On Windows the
 * shell's link object is filled in and saves itself; elsewhere a desktop entry is composed as
 * text, its values escaped by EntryString and ExecArgument, then written and made executable.
 */
#include "DesktopShortcut.h"

#include "game/Exception.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

#ifdef _WIN32
#include <windows.h>

#include <shlobj.h>
#else
#include "ListFiles.h"
#include "Places.h"
#include "WholeFile.h"

#include <filesystem>
#endif

namespace
{

QString DesktopFolder()
{
    // The location may be empty when the system knows no desktop, and the folder it names may not
    // exist yet. mkpath creates it with its parents and also succeeds when it is already there.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw Exception("не найдена папка рабочего стола");
    return folder;
}

#ifndef _WIN32
// A value of type string in a desktop entry: backslashes and line ends escaped.
QString EntryString(QString value)
{
    // Backslashes go first: done last, the step would double those just added for line ends, and a
    // line end would be read back as a backslash and an "n".
    return value.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\r', QStringLiteral("\\r"));
}

// The program as the Exec key's one argument: quoted when it holds a reserved character, with
// the characters a quoted argument escapes, and every % doubled.
QString ExecArgument(const QString& program)
{
    // The value is read back in two steps, string escapes first and then the quoting of Exec, so
    // it is escaped in the opposite order. /opt/50% a/$x becomes "/opt/50%% a/\$x" with its
    // quotes, and EntryString then doubles the backslash: "/opt/50%% a/\\$x". A path without
    // reserved characters, such as /usr/bin/game, gets no quotes.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString argument = program;
    argument.replace(u'%', QStringLiteral("%%"));
    if (std::ranges::any_of(argument, [](QChar c) { return reserved.contains(c); })) {
        // The backslash must be the first of the four, or it would escape the backslashes put
        // before the others.
        for (const QChar c : {u'\\', u'"', u'`', u'$'})
            argument.replace(c, QStringLiteral("\\") + c);
        argument = u'"' + argument + u'"';
    }
    return EntryString(argument);
}
#endif

} // namespace

#ifdef _WIN32
QString WriteDesktopShortcut(const QString& title, const QString& program, const QString& folder)
{
    const QString path = QDir::toNativeSeparators(QDir(DesktopFolder()).filePath(title + ".lnk"));
    // The pointer leads into the string's own buffer, so the string must outlive the call that
    // uses it; hence the named nativeProgram and nativeFolder.
    const auto wide = [](const QString& text) {
        return reinterpret_cast<const wchar_t*>(text.utf16());
    };
    const QString nativeProgram = QDir::toNativeSeparators(program);
    const QString nativeFolder = QDir::toNativeSeparators(folder);
    // The shell's own link object writes the file, as the installer's links are written.
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    // The chain stops at the first failure, so `link` and `file` are used only once they have been
    // obtained, and both can still be null when it ends.
    const bool written =
        SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->SetPath(wide(nativeProgram))) &&
        SUCCEEDED(link->SetWorkingDirectory(wide(nativeFolder))) &&
        SUCCEEDED(link->SetIconLocation(wide(nativeProgram), 0)) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Save(wide(path), TRUE));
    // Both objects are released before COM is closed, and the exception is thrown only after that,
    // so a failed save leaks nothing.
    if (file)
        file->Release();
    if (link)
        link->Release();
    if (SUCCEEDED(started))
        CoUninitialize();
    if (!written)
        throw Exception("ярлык не удалось записать: " + path.toStdString());
    return path;
}
#else
QString WriteDesktopShortcut(const QString& title, const QString& program, const QString& folder)
{
    const QString path = QDir(DesktopFolder()).filePath(title + ".desktop");
    // The three values go in with one arg call, which replaces all the markers in a single pass.
    // With chained calls a "%2" inside the title would itself be taken for a marker.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Icon=bukvolaz\n"
                                         "Exec=%2\n"
                                         "Path=%3\n"
                                         "Terminal=false\n")
                              .arg(EntryString(title), ExecArgument(program), EntryString(folder));
    const QByteArray bytes = entry.toUtf8();
    // Written whole, as the lists are, and the cause told when it cannot be.
    try {
        WriteFileWhole(PathFromText(path), bytes.toStdString(), true, nullptr);
    } catch (const EListFileError& error) {
        throw Exception("ярлык не удалось записать: " + path.toStdString() + ": " +
                        error.Message());
    }
    // Desktops start only entries that may be executed.
    std::error_code error;
    // Adds the bits to those the file has instead of setting the whole mode. With the error code
    // the call reports failure without a filesystem_error, so callers meet only the Exception
    // below.
    std::filesystem::permissions(PathFromText(path),
                                 std::filesystem::perms::owner_exec |
                                     std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add, error);
    if (error)
        throw Exception("ярлык не удалось сделать запускаемым: " + path.toStdString());
    return path;
}
#endif
