#pragma once

#include <QString>

// Puts a shortcut named `title` on the user's desktop that starts `program` in `folder`: a
// .desktop file on Linux, a .lnk on Windows. One of the same name is replaced. Returns the
// shortcut's path; throws Exception when it cannot be written.
QString WriteDesktopShortcut(const QString& title, const QString& program, const QString& folder);
