/*
 * Moves text between the encodings of files, names and messages, each function working on its
 * arguments alone with no shared state. DecodeSourceText tries a byte-order mark, then a NUL
 * check, then UTF-8, then Windows-1251, and that order matters, because a later test can accept
 * text an earlier one should have settled. ReadInputFile hands back undecoded bytes and rewords
 * two of the reader's errors. MakeSetFileName filters, trims, cuts and only then looks for device
 * names, since each step can expose what the next one has to handle.
 */
#include "ListText.h"

#include "game/Exception.h"
#include "wordlists/Win1251.h"
#include "wordlists/WordListFile.h"

#include <algorithm>
#include <utility>

namespace
{
// Long enough for any word of the game and a little more.
constexpr std::size_t ShownLength = 40;

// The shared ending of the three messages DecodeSourceText throws.
constexpr std::string_view SaveAsUtf8 =
    "откройте его в Блокноте и сохраните заново, выбрав кодировку «UTF-8»";

bool IsRussianLetter(char32_t character)
{
    // А to я is one unbroken run in Unicode, capitals then small letters, but Ё and ё lie outside
    // it and need their own tests.
    return (character >= U'А' && character <= U'я') || character == U'Ё' || character == U'ё';
}

// What else a Russian text in Windows-1251 holds beyond ASCII: quotes, dashes, the ellipsis,
// the no-break space and №, as a word processor writes them.
bool IsWordProcessorMark(char32_t character)
{
    constexpr std::u32string_view Marks = U"…‘’“”–—\u00A0«№»";
    return Marks.find(character) != std::u32string_view::npos;
}

// One byte that is neither a Russian letter nor a mark refuses the whole text: 0xB3, the Ukrainian
// і, is enough. At least one letter is required as well, so bytes that are only quotes or dashes
// do not count as Russian.
bool IsWin1251Text(std::string_view bytes)
{
    bool anyLetter = false;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            continue;
        const char32_t character = Win1251Character(byte);
        if (IsRussianLetter(character))
            anyLetter = true;
        else if (!IsWordProcessorMark(character))
            return false;
    }
    return anyLetter;
}

// UTF-16 as UTF-8, or nothing when it holds half a character or a lone surrogate.
std::optional<std::string> DecodeUtf16(std::string_view bytes, bool littleEndian)
{
    // An even size also keeps bytes[at + 1] in unitAt within the text.
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const auto unitAt = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        // The bytes 1F 04 give 0x041F, П, when little-endian; big-endian text holds the same
        // letter as 04 1F.
        return static_cast<char32_t>(littleEndian ? first | second << 8 : first << 8 | second);
    };
    std::string utf8;
    utf8.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        char32_t unit = unitAt(at);
        // A low surrogate here has no high one before it, since a proper pair is consumed whole
        // below.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return std::nullopt;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            at += 2;
            // A high surrogate at the very end gets 0 as its partner, which fails the range test,
            // so a truncated pair is refused without reading past the end.
            const char32_t low = at < bytes.size() ? unitAt(at) : 0;
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            // D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        utf8 += Utf8Of(unit);
    }
    return utf8;
}

// Expects the bytes after the mark; a mark left in would be decoded as a character of the text.
std::optional<std::string> Decode(std::string_view bytes, SourceEncoding encoding)
{
    if (encoding != SourceEncoding::Utf8)
        return DecodeUtf16(bytes, encoding == SourceEncoding::Utf16LE);
    if (!IsUtf8(bytes))
        return std::nullopt;
    return std::string(bytes);
}

bool IsDotOrBlank(char c)
{
    return c == '.' || c == ' ';
}

// Dots and blanks inside the name stay, and a name made of nothing else comes back empty.
std::string TrimmedOfDotsAndBlanks(std::string_view name)
{
    while (!name.empty() && IsDotOrBlank(name.back()))
        name.remove_suffix(1);
    while (!name.empty() && IsDotOrBlank(name.front()))
        name.remove_prefix(1);
    return std::string(name);
}

// Windows opens its devices under these names in any folder, whatever follows a dot.
bool IsDeviceName(std::string_view name)
{
    // With no dot, find gives npos and the stem is the whole name. "con .txt" gives "con ", then
    // "con", then "CON", and is a device.
    std::string stem(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    // Only ASCII letters are raised, so the bytes of UTF-8 Cyrillic pass unchanged.
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL")
        return true;
    // COM1 to COM9 and LPT1 to LPT9 match; COM0 fails the digit test and COM10 the size test.
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

} // namespace

bool IsBlank(char32_t c)
{
    return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::string ShownText(std::string_view win1251)
{
    std::string shown;
    std::size_t characters = 0;
    for (const char byte : win1251) {
        // Each byte is one character in Windows-1251, so the cut cannot split one. A text of
        // exactly 40 is shown whole; a 41st brings the ellipsis.
        if (++characters > ShownLength)
            return shown + "…";
        shown += Win1251ToUtf8(std::string_view(&byte, 1));
    }
    return shown;
}

std::string ShownPath(const std::filesystem::path& path)
{
    // make_preferred changes the path it is called on, hence the copy.
    const std::u8string shown = std::filesystem::path(path).make_preferred().u8string();
    return {shown.begin(), shown.end()};
}

std::filesystem::path PathFromArgument(std::string_view argument)
{
#ifdef _WIN32
    // The char8_t view tells the path that the bytes are UTF-8; plain char would be read in the
    // system's code page.
    return std::u8string_view(reinterpret_cast<const char8_t*>(argument.data()), argument.size());
#else
    return argument;
#endif
}

std::string ArgumentFromPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
#else
    return path.string();
#endif
}

SetFileName MakeSetFileName(std::string_view name, std::string_view fallback)
{
    // The characters Windows forbids and the control characters go; then runs of blanks
    // become one space.
    constexpr std::string_view Forbidden = R"(\/:*?"<>|)";
    std::string safe;
    bool blank = false;
    for (std::size_t at = 0; at < name.size();) {
        const Utf8Step step = NextUtf8(name, at);
        const std::string_view character = name.substr(at, step.Length);
        at += step.Length;
        const bool forbidden =
            step.Character < 0x80 && Forbidden.find(character.front()) != std::string_view::npos;
        if (!step.Valid || step.Character < 0x20 || forbidden)
            continue;
        if (IsBlank(step.Character)) {
            // A blank is only remembered here and written before the next kept character. A
            // forbidden character between two blanks leaves the flag alone, so "a : b" gives a
            // single space.
            blank = !safe.empty();
            continue;
        }
        if (std::exchange(blank, false))
            safe += ' ';
        safe += character;
    }
    // Trimming waits until the forbidden characters are gone, since "?.name" shows its leading dot
    // only then.
    safe = TrimmedOfDotsAndBlanks(safe);
    // Cut after the last whole character within both bounds; the characters counted as
    // Windows counts them, in UTF-16 units.
    std::size_t units = 0, end = 0;
    // `end` advances by whole characters, and only after both bounds hold. The byte bound comes to
    // 226, so 100 two-byte Cyrillic letters fit in 200 bytes, while three-byte characters stop at
    // 75.
    while (end < safe.size()) {
        const Utf8Step step = NextUtf8(safe, end);
        units += step.Character >= 0x10000 ? 2 : 1;
        if (units > LongestSetName || end + step.Length > LongestSetNameBytes)
            break;
        end += step.Length;
    }
    // Taken before `safe` is shortened, when the comparison still tells whether anything was left
    // over. The cut may fall just after a dot or space, hence the second trim.
    const bool cut = end < safe.size();
    if (cut)
        safe = TrimmedOfDotsAndBlanks(std::string_view(safe).substr(0, end));
    if (IsDeviceName(safe)) {
        // After the device's name itself, before any blanks and extension.
        std::size_t at = std::min(safe.find('.'), safe.size());
        // Cannot run past the start, as IsDeviceName has found a name before the blanks. "con
        // .txt" becomes "con_ .txt".
        while (safe[at - 1] == ' ')
            --at;
        safe.insert(at, "_");
    }
    // The fallback is returned as given, with none of the steps above applied to it.
    return {safe.empty() ? std::string(fallback) : safe, cut};
}

bool HasNonAscii(std::string_view bytes)
{
    // char may be signed, and bytes from 0x80 up would then compare as negative without the cast.
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The pointer leads into the constant table, so it outlives `bytes`. No mark is the beginning of
// another, so the table's order does not affect the result.
const ByteOrderMark* LeadingByteOrderMark(std::string_view bytes)
{
    const auto mark =
        std::find_if(ByteOrderMarks.begin(), ByteOrderMarks.end(),
                     [bytes](const ByteOrderMark& m) { return bytes.starts_with(m.Bytes); });
    return mark == ByteOrderMarks.end() ? nullptr : &*mark;
}

std::string DecodeSourceText(std::string_view bytes)
{
    // A mark is binding: when the rest does not decode by it, the text is refused rather than
    // tried in another encoding.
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
    // Must come before the Windows-1251 test: ё in UTF-8 is D1 91, which that test would accept as
    // С and an opening quote.
    if (IsUtf8(bytes))
        return std::string(bytes);
    if (IsWin1251Text(bytes))
        return Win1251ToUtf8(bytes);
    throw Exception("кодировка текста не UTF-8, не UTF-16 и не Windows-1251; " +
                    std::string(SaveAsUtf8));
}

std::string ReadInputFile(const std::filesystem::path& path)
{
    // Only these two errors are reworded; others pass through as they are.
    try {
        return ReadWordListFile(path, ShownPath(path));
    } catch (const EFOpenError&) {
        throw Exception("файл не открывается: его нет, или его нельзя читать");
    } catch (const EInvalidOperation&) {
        // Shifting right by 20 turns bytes into MiB.
        throw Exception("файл больше " + std::to_string(WordListCapacity >> 20) +
                        " МиБ: это не список слов");
    }
}
