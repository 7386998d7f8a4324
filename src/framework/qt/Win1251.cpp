#include "Win1251.h"

#include "game/Exception.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QStringDecoder>
#include <QStringEncoder>
#endif

#ifdef Q_OS_WIN
// Windows converts code page 1251 itself; a Qt built without ICU has no codec for it.
namespace
{
constexpr UINT CodePage = 1251;
}

QString FromWin1251(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    // A single-byte code page gives exactly one UTF-16 unit per byte.
    QString text(size, Qt::Uninitialized);
    const int written = MultiByteToWideChar(CodePage, 0, bytes.data(), size,
                                            reinterpret_cast<wchar_t*>(text.data()), size);
    if (written != size)
        throw EInvalidOperation("Windows cannot convert from code page 1251");
    return text;
}

std::string ToWin1251(const QString& text)
{
    if (text.isEmpty())
        return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CodePage, 0, wide, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size == 0 || WideCharToMultiByte(CodePage, 0, wide, length, bytes.data(), size, nullptr,
                                         nullptr) != size)
        throw EInvalidOperation("Windows cannot convert to code page 1251");
    return bytes;
}
#else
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
#endif
