#include "ListText.h"

#include "framework/qt/Win1251.h"
#include "game/Exception.h"
#include "wordlists/WordListFile.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace
{
// Long enough for any word of the game and a little more.
constexpr qsizetype ShownLength = 40;

constexpr std::string_view SaveAsUtf8 =
    "откройте его в Блокноте и сохраните заново, выбрав кодировку «UTF-8»";

bool IsWin1251Letter(unsigned char byte)
{
    return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8; // А..я, Ё, ё
}

// What else a Russian text in Windows-1251 holds beyond ASCII: quotes, dashes, the ellipsis,
// the no-break space and №, as a word processor writes them.
bool IsWin1251Mark(unsigned char byte)
{
    switch (byte) {
    case 0x85: // …
    case 0x91: // ‘
    case 0x92: // ’
    case 0x93: // “
    case 0x94: // ”
    case 0x96: // –
    case 0x97: // —
    case 0xA0: // no-break space
    case 0xAB: // «
    case 0xB9: // №
    case 0xBB: // »
        return true;
    default:
        return false;
    }
}

bool IsWin1251Text(std::string_view bytes)
{
    bool anyLetter = false;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            continue;
        if (IsWin1251Letter(byte))
            anyLetter = true;
        else if (!IsWin1251Mark(byte))
            return false;
    }
    return anyLetter;
}

std::optional<QString> Decode(std::string_view bytes, QStringDecoder::Encoding encoding)
{
    // Qt's decoder passes over a last half character of UTF-16 without a word.
    const bool utf16 = encoding == QStringDecoder::Utf16LE || encoding == QStringDecoder::Utf16BE;
    if (utf16 && bytes.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decode(encoding, QStringDecoder::Flag::Stateless);
    QString text = decode(QByteArrayView(bytes.data(), std::ssize(bytes)));
    if (decode.hasError())
        return std::nullopt;
    return text;
}
} // namespace

std::string ShownText(std::string_view win1251)
{
    const QString text = FromWin1251(win1251);
    return text.size() > ShownLength ? (text.left(ShownLength) + u'…').toStdString()
                                     : text.toStdString();
}

std::string ShownPath(const std::filesystem::path& path)
{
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

std::filesystem::path PathFromText(const QString& text)
{
    return text.toStdU16String();
}

QString TextFromPath(const std::filesystem::path& path)
{
    return QString::fromStdU16String(path.u16string());
}

namespace
{
QString TrimmedOfDotsAndBlanks(QString name)
{
    const auto dotOrBlank = [](QChar c) { return c == u'.' || c == u' '; };
    while (!name.isEmpty() && dotOrBlank(name.back()))
        name.chop(1);
    qsizetype leading = 0;
    while (leading < name.size() && dotOrBlank(name[leading]))
        ++leading;
    return name.mid(leading);
}

// Windows opens its devices under these names in any folder, whatever follows a dot.
bool IsDeviceName(const QString& name)
{
    static const QRegularExpression device(
        QStringLiteral(R"(^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9]) *(\..*)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    return device.match(name).hasMatch();
}
} // namespace

SetFileName MakeSetFileName(const QString& name, const QString& fallback)
{
    QString safe = name;
    safe.remove(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])")));
    safe = TrimmedOfDotsAndBlanks(safe.simplified());
    const bool cut = safe.size() > LongestSetName;
    if (cut) {
        const bool halfCharacter = safe[LongestSetName - 1].isHighSurrogate();
        safe = TrimmedOfDotsAndBlanks(safe.left(LongestSetName - (halfCharacter ? 1 : 0)));
    }
    if (IsDeviceName(safe)) {
        // After the device's name itself, before any blanks and extension.
        qsizetype end = safe.indexOf(u'.');
        end = end < 0 ? safe.size() : end;
        while (safe[end - 1] == u' ')
            --end;
        safe.insert(end, u'_');
    }
    return {safe.isEmpty() ? fallback : safe, cut};
}

bool HasNonAscii(std::string_view bytes)
{
    return std::ranges::any_of(bytes, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

const ByteOrderMark* LeadingByteOrderMark(std::string_view bytes)
{
    const auto mark = std::ranges::find_if(
        ByteOrderMarks, [bytes](const ByteOrderMark& m) { return bytes.starts_with(m.Bytes); });
    return mark == ByteOrderMarks.end() ? nullptr : &*mark;
}

std::optional<QString> DecodeUtf8(std::string_view bytes)
{
    return Decode(bytes, QStringDecoder::Utf8);
}

QString DecodeSourceText(std::string_view bytes)
{
    if (const ByteOrderMark* mark = LeadingByteOrderMark(bytes)) {
        if (auto text = Decode(bytes.substr(mark->Bytes.size()), mark->Encoding))
            return *text;
        throw Exception("текст начинается с метки " + std::string(mark->Name) +
                        ", но дальше не в этой кодировке: " + std::string(SaveAsUtf8));
    }
    // No text file holds a NUL byte; UTF-16 without its mark is full of them, and would pass
    // for UTF-8 below.
    if (bytes.find('\0') != std::string_view::npos)
        throw Exception("в тексте есть нулевые байты: это UTF-16 без метки порядка байтов или "
                        "не текст вовсе; " +
                        std::string(SaveAsUtf8));
    if (auto text = DecodeUtf8(bytes))
        return *text;
    if (IsWin1251Text(bytes))
        return FromWin1251(bytes);
    throw Exception("кодировка текста не UTF-8, не UTF-16 и не Windows-1251; " +
                    std::string(SaveAsUtf8));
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
