/*
 * Builds a playable page by putting the ten lists, each rendered and then encoded in base64, into
 * the empty script element of an HTML template. PageFor reads the template and ties failures to
 * its path; WritePage passes the finished page to WriteFileWhole, with IsBuiltPage as the test of
 * what may be replaced. RenderPage and IsBuiltPage must agree on how the filled element begins, or
 * pages written here would no longer be recognised.
 */
#include "PageWriter.h"

#include "ListFiles.h"
#include "ListFormat.h"
#include "ListText.h"
#include "WholeFile.h"
#include "wordlists/WordListFile.h"

namespace
{
// The page's place for its lists: one JSON object of each list's bytes in base64 by the
// list's name, read by the page before the game starts. The template holds it empty.
constexpr std::string_view EmptyLists =
    R"(<script type="application/json" id="bukvolaz-lists">{}</script>)";
// Must stay the exact beginning of EmptyLists, so that a filled element differs from the empty one
// only in its JSON.
constexpr std::string_view ListsOpen = R"(<script type="application/json" id="bukvolaz-lists">)";

// The digits include no quote, backslash or <, so the result needs no escaping in JSON or inside a
// script element.
std::string Base64(std::string_view bytes)
{
    constexpr std::string_view Digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        // `count` bytes give count + 1 digits, then padding: the single byte 0x41 makes the group
        // 0x410000 and the text "QQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? Digits[(group >> (18 - 6 * i)) & 0x3F] : '=';
    }
    return text;
}
} // namespace

std::string RenderPage(std::string_view pageTemplate, const GameLists& lists)
{
    const std::size_t at = pageTemplate.find(EmptyLists);
    if (at == std::string_view::npos)
        throw Exception("в шаблоне страницы нет места для списков: он повреждён или не от этой "
                        "версии игры");
    std::string json = "{";
    // Goes upward from MinRowLength, so that list's name is the first key, which IsBuiltPage
    // relies on.
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength)
        json += (rowLength == MinRowLength ? "\"" : ",\"") + WordListName(rowLength) + "\":\"" +
                Base64(RenderList(lists[RowIndex(rowLength)].Words)) + "\"";
    json += "}";
    return std::string(pageTemplate.substr(0, at)) + std::string(ListsOpen) + json + "</script>" +
           std::string(pageTemplate.substr(at + EmptyLists.size()));
}

bool IsBuiltPage(std::string_view bytes)
{
    // The quote after the brace tells a built page from the bare template, where the brace closes
    // at once.
    return bytes.find(std::string(ListsOpen) + "{\"" + WordListName(MinRowLength) + "\":\"") !=
           std::string_view::npos;
}

std::string PageFor(const GameLists& lists, const std::filesystem::path& bundledFolder)
{
    const std::filesystem::path templateFile = bundledFolder / PageTemplateName;
    try {
        // Neither call names the template in its error, so the path is added below.
        return RenderPage(ReadInputFile(templateFile), lists);
    } catch (const Exception& error) {
        throw EListFileError(templateFile, error.Message());
    }
}

void WritePage(const std::filesystem::path& page, const GameLists& lists,
               const std::filesystem::path& bundledFolder, bool force)
{
    WriteFileWhole(page, PageFor(lists, bundledFolder), force, IsBuiltPage);
}
