#pragma once

#include "framework/qt/Win1251.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <string>

// A word list's bytes written in the test's source as UTF-8 for legibility.
inline QByteArray Win1251(const char* utf8)
{
    return QByteArray::fromStdString(ToWin1251(QString::fromUtf8(utf8)));
}

inline std::string Win1251String(const char* utf8)
{
    return ToWin1251(QString::fromUtf8(utf8));
}

inline bool WriteTestFile(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

inline QByteArray ReadTestFile(const QDir& folder, const QString& name)
{
    QFile file(folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file in the folder as the list tool names it in its messages.
inline QString ShownFilePath(const QDir& folder, const QString& name)
{
    return QDir::toNativeSeparators(folder.filePath(name));
}
