/*
 * Converts between Windows-1251 bytes and Qt strings, with a new converter for each call, so no
 * state carries over.
 */
#include "Win1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString FromWin1251(std::string_view bytes)
{
    QStringDecoder decode("windows-1251");
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToWin1251(const QString& text)
{
    QStringEncoder encode("windows-1251");
    const QByteArray bytes = encode(text);
    return bytes.toStdString();
}
