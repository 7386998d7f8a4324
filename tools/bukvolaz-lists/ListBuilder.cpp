#include "ListBuilder.h"

#include "ListText.h"
#include "framework/Win1251.h"
#include "game/Exception.h"
#include "wordlists/WordListFile.h"

#include <QSaveFile>

#include <algorithm>
#include <optional>
#include <ostream>

namespace
{

constexpr std::string_view LineEnd = "\r\n";

// Why a trimmed, upper-cased source line cannot be a word, or nothing when it can.
std::optional<std::string> WhyNotAWord(const QString& word)
{
    const auto nonLetter =
        std::ranges::find_if_not(word, [](QChar c) { return c >= u'А' && c <= u'Я'; });
    if (nonLetter != word.end())
        return "знак «" + QString(*nonLetter).toStdString() + "» — не русская буква";
    if (word.size() < MinRowLength || word.size() > MaxRowLength)
        return "длина " + std::to_string(word.size()) + ", а слова бывают длины от " +
               std::to_string(MinRowLength) + " до " + std::to_string(MaxRowLength);
    return std::nullopt;
}

// Writes a temporary file beside the list and renames it into place, so that a game
// drawing meanwhile reads the old list or the new one, never a mix of the two.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    QSaveFile file(QString::fromStdU16String(path.u16string()));
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.commit();
}

} // namespace

const std::set<std::string>& SourceWords::OfLength(int rowLength) const
{
    return ByLength[static_cast<std::size_t>(rowLength - MinRowLength)];
}

SourceWords ReadSourceWords(std::string_view utf8)
{
    SourceWords words;
    const std::vector<std::string_view> lines = SplitLines(utf8);
    for (int i = 0; i < std::ssize(lines); ++i) {
        const std::optional<QString> decoded = DecodeUtf8(lines[static_cast<std::size_t>(i)]);
        if (!decoded) {
            words.Errors.push_back(
                {i + 1, "строка не в UTF-8: сохраните список в кодировке UTF-8"});
            continue;
        }
        const QString text = decoded->trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QString word = text.toUpper().replace(u'Ё', u'Е');
        if (const auto reason = WhyNotAWord(word)) {
            words.Dropped.push_back({i + 1, "пропущено «" + text.toStdString() + "»: " + *reason});
            continue;
        }
        const auto length = static_cast<std::size_t>(word.size() - MinRowLength);
        if (!words.ByLength[length].insert(ToWin1251(word)).second)
            ++words.Repeats;
    }
    return words;
}

std::string RenderList(const std::set<std::string>& words)
{
    std::string bytes;
    for (const std::string& word : words)
        bytes.append(word).append(LineEnd);
    bytes.append(*words.begin()).append(LineEnd);
    bytes.append(ListTerminator).append(LineEnd);
    return bytes;
}

bool IsBuiltList(std::string_view bytes)
{
    const std::vector<std::string_view> lines = SplitLines(bytes);
    const auto terminator = std::ranges::find(lines, ListTerminator);
    if (terminator == lines.end() || terminator - lines.begin() < 2)
        return false;
    const std::set<std::string> words(lines.begin(), terminator - 1);
    return RenderList(words) == bytes;
}

int RunBuild(const std::filesystem::path& source, const std::filesystem::path& folder, bool force,
             std::ostream& out, std::ostream& faults)
{
    const std::string sourceName = ShownPath(source);
    SourceWords words;
    try {
        words = ReadSourceWords(ReadInputFile(source));
    } catch (const Exception& error) {
        faults << sourceName << ": ошибка: " << error.Message() << '\n';
        return 1;
    }
    for (const SourceLine& line : words.Dropped)
        faults << sourceName << ':' << line.Line << ": предупреждение: " << line.Message << '\n';
    for (const SourceLine& line : words.Errors)
        faults << sourceName << ':' << line.Line << ": ошибка: " << line.Message << '\n';
    bool canWrite = words.Errors.empty();

    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const std::filesystem::path target = folder / WordListName(rowLength);
        if (words.OfLength(rowLength).empty()) {
            faults << ShownPath(target) << ": ошибка: в " << sourceName
                   << " нет ни одного слова длины " << rowLength << '\n';
            canWrite = false;
        }
        std::error_code error;
        if (!force && std::filesystem::exists(target, error)) {
            std::string current;
            try {
                current = ReadInputFile(target);
            } catch (const Exception&) {
                // Unreadable, so certainly not a list this tool wrote.
            }
            if (!IsBuiltList(current)) {
                faults << ShownPath(target)
                       << ": ошибка: файл уже есть, и записан он не этой программой (или изменён "
                          "после неё); чтобы заменить его, добавьте --force\n";
                canWrite = false;
            }
        }
    }
    if (!canWrite) {
        faults << "Ничего не записано.\n";
        return 1;
    }

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const std::filesystem::path target = folder / WordListName(rowLength);
        const std::set<std::string>& list = words.OfLength(rowLength);
        if (!WriteFile(target, RenderList(list))) {
            faults << ShownPath(target) << ": ошибка: файл не удалось записать\n";
            return 1;
        }
        out << ShownPath(target) << ": записан, слов в игре: " << list.size() << '\n';
    }
    if (words.Repeats > 0)
        out << "Повторов убрано: " << words.Repeats << '\n';
    return 0;
}
