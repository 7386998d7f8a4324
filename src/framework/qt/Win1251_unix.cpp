#include "Win1251.h"

#include "game/Exception.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace
{
constexpr const char* CodecName = "windows-1251";

// Qt knows Windows-1251 only through ICU; without it every text would silently
// come out empty.
template <class Codec> Codec Win1251Codec()
{
    Codec codec(CodecName);
    if (!codec.isValid())
        throw EInvalidOperation("Qt has no Windows-1251 codec: it must be built with ICU");
    return codec;
}
} // namespace

QString FromWin1251(std::string_view bytes)
{
    auto decode = Win1251Codec<QStringDecoder>();
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToWin1251(const QString& text)
{
    auto encode = Win1251Codec<QStringEncoder>();
    const QByteArray bytes = encode(text);
    return bytes.toStdString();
}
