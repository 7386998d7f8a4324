#include "Win1251.h"

#include "game/Exception.h"

#include <windows.h>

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
