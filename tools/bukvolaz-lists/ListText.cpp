/*
 * Turns bytes into text and paths into bytes at the edges of the list tool. ShownText and
 * ShownPath make UTF-8 for messages, while PathFromArgument and DecodeUtf8 take input the other
 * way. ReadInputFile turns the reader's exceptions into one Exception that carries a Russian
 * message.
 */
#include "ListText.h"

#include "framework/Win1251.h"
#include "game/Exception.h"
#include "wordlists/WordListFile.h"

#include <QStringDecoder>

#include <algorithm>

namespace
{
// Long enough for any word of the game and a little more.
constexpr qsizetype ShownLength = 40;
} // namespace

std::string ShownText(std::string_view win1251)
{
    const QString text = FromWin1251(win1251);
    // The cut counts decoded characters, not bytes, so it cannot split a UTF-8 sequence: 40 stay
    // whole, 41 become 40 and "…".
    return text.size() > ShownLength ? (text.left(ShownLength) + u'…').toStdString()
                                     : text.toStdString();
}

std::string ShownPath(const std::filesystem::path& path)
{
    // make_preferred changes its object in place, hence the copy.
    const std::u8string shown = std::filesystem::path(path).make_preferred().u8string();
    return {shown.begin(), shown.end()};
}

std::filesystem::path PathFromArgument(std::string_view argument)
{
#ifdef _WIN32
    return std::u8string_view(reinterpret_cast<const char8_t*>(argument.data()), argument.size());
#else
    return argument;
#endif
}

bool HasNonAscii(std::string_view bytes)
{
    return std::ranges::any_of(bytes, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::optional<QString> DecodeUtf8(std::string_view bytes)
{
    QStringDecoder decode(QStringDecoder::Utf8);
    // Decoding happens on this conversion to QString, so hasError means something only afterwards.
    QString text = decode(QByteArrayView(bytes.data(), std::ssize(bytes)));
    if (decode.hasError())
        return std::nullopt;
    return text;
}

std::string ReadInputFile(const std::filesystem::path& path)
{
    try {
        return ReadWordListFile(path, ShownPath(path));
    } catch (const EFOpenError&) {
        throw Exception("файл не открывается: его нет, или его нельзя читать");
    } catch (const EInvalidOperation&) {
        throw Exception("файл больше " + std::to_string(WordListCapacity >> 20) +
                        " МиБ: это не список слов");
    }
}
