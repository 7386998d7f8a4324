#include "PageWriter.h"

#include "ListText.h"
#include "WholeFile.h"

#include <QByteArray>

#include <ostream>

namespace
{
// The page's place for its lists: one JSON object of each list's bytes in base64 by the
// list's name, read by the page before the game starts. The template holds it empty.
constexpr std::string_view EmptyLists =
    R"(<script type="application/json" id="bukvolaz-lists">{}</script>)";
constexpr std::string_view ListsOpen = R"(<script type="application/json" id="bukvolaz-lists">)";
} // namespace

std::string RenderPage(std::string_view pageTemplate, const GameLists& lists)
{
    const std::size_t at = pageTemplate.find(EmptyLists);
    if (at == std::string_view::npos)
        throw Exception("в шаблоне страницы нет места для списков: он повреждён или не от этой "
                        "версии игры");
    std::string json = "{";
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const std::string list = RenderList(lists[rowLength - MinRowLength].Words);
        json +=
            (rowLength == MinRowLength ? "\"" : ",\"") + WordListName(rowLength) + "\":\"" +
            QByteArray(list.data(), static_cast<qsizetype>(list.size())).toBase64().toStdString() +
            "\"";
    }
    json += "}";
    return std::string(pageTemplate.substr(0, at)) + std::string(ListsOpen) + json + "</script>" +
           std::string(pageTemplate.substr(at + EmptyLists.size()));
}

std::string PageFor(const GameLists& lists, const std::filesystem::path& bundledFolder)
{
    const std::filesystem::path templateFile = bundledFolder / PageTemplateName;
    std::string pageTemplate;
    try {
        pageTemplate = ReadInputFile(templateFile);
    } catch (const Exception& error) {
        throw EListFileError(templateFile, error.Message());
    }
    try {
        return RenderPage(pageTemplate, lists);
    } catch (const Exception& error) {
        throw EListFileError(templateFile, error.Message());
    }
}

void WritePage(const std::filesystem::path& page, const GameLists& lists,
               const std::filesystem::path& bundledFolder)
{
    // Put in place as the package is, whole; replacing whatever file stands there, as the
    // page always has.
    WriteFileWhole(page, PageFor(lists, bundledFolder), true, nullptr);
}

int RunFromSource(const std::filesystem::path& source, const std::filesystem::path& bundledFolder,
                  const std::function<std::string(const GameLists&)>& write,
                  std::string_view notWritten, std::ostream& out, std::ostream& faults)
{
    const std::string sourceName = ShownPath(source);
    try {
        const SourceWords words = ReadSourceWords(DecodeSourceText(ReadInputFile(source)));
        for (const SourceLine& line : words.Dropped)
            faults << sourceName << ':' << line.Line << ": предупреждение: " << line.Message
                   << '\n';
        const GameLists lists = FillRows(words, bundledFolder);
        out << write(lists) << '\n' << DescribeRows(lists) << '\n';
        return 0;
    } catch (const EListFileError& error) {
        faults << ShownPath(error.File) << ": ошибка: " << error.Message() << '\n';
    } catch (const Exception& error) {
        faults << sourceName << ": ошибка: " << error.Message() << '\n';
    }
    faults << notWritten << '\n';
    return 1;
}

int RunPage(const std::filesystem::path& source, const std::filesystem::path& page,
            const std::filesystem::path& bundledFolder, std::ostream& out, std::ostream& faults)
{
    return RunFromSource(
        source, bundledFolder,
        [&](const GameLists& lists) {
            WritePage(page, lists, bundledFolder);
            return ShownPath(page) + ": записана страница игры";
        },
        "Страница не записана.", out, faults);
}
