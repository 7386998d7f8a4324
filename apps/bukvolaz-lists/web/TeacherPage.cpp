// The teacher's page's program: the list wing's services, run in the page's worker, on the
// words the page sends it. The bundled lists and the game's page template are files of the
// program's own file system, in the folder the services read them from as the desktop's
// tool reads them beside itself; what a service writes goes to a folder of that file system
// too, and its bytes are handed back to the page to download.

#include "ListFiles.h"
#include "ListServices.h"
#include "ListText.h"
#include "ScormPackage.h"
#include "WordsSummary.h"
#include "ZipWriter.h"
#include "game/BoardRows.h"

#include <emscripten.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{
const std::filesystem::path Bundled = "/bundled";

// The words last counted; every file is made from them.
std::unique_ptr<SourceWords> Counted;
// What the last call made: its bytes, or the message of what went wrong.
std::string Made;

void Json(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char Hex[] = "0123456789abcdef";
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 15];
        } else
            out += c;
    }
    out += '"';
}

std::string JsonOf(const WordsSummary& shown)
{
    std::string out = "{\"summary\":";
    Json(out, shown.Summary);
    out += ",\"rows\":[";
    for (const RowSummary& row : shown.Rows) {
        out += out.back() == '[' ? "{\"text\":" : ",{\"text\":";
        Json(out, row.Text);
        out += row.Bundled ? ",\"bundled\":true}" : ",\"bundled\":false}";
    }
    out += "],\"refusedTitle\":";
    Json(out, shown.RefusedTitle);
    out += ",\"refused\":[";
    for (const std::string& line : shown.Refused) {
        if (out.back() != '[')
            out += ',';
        Json(out, line);
    }
    return out + "]}";
}

std::string MessageOf(const Exception& error)
{
    const auto* fileError = dynamic_cast<const EListFileError*>(&error);
    return (fileError ? ShownPath(fileError->File) + ": " : std::string()) + error.Message();
}

// Runs a service that writes into a fresh folder, and keeps the bytes it gives back; 0 when
// it did, else 1 with the fault's message kept instead.
template <typename Service> int Make(Service&& service)
{
    const std::filesystem::path folder = "/made";
    try {
        if (!Counted)
            throw Exception(NotCountedYet);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Made = service(folder);
        std::filesystem::remove_all(folder);
        return 0;
    } catch (const Exception& error) {
        Made = MessageOf(error);
    } catch (const std::exception& error) {
        Made = error.what();
    }
    return 1;
}
} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* teacher_made()
{
    return Made.data();
}

EMSCRIPTEN_KEEPALIVE int teacher_made_size()
{
    return static_cast<int>(Made.size());
}

// What the page shows while a text is being counted, as JSON, with what a press says
// meanwhile.
EMSCRIPTEN_KEEPALIVE void teacher_counting()
{
    Made = JsonOf(SummaryWhileCounting(CountingNote));
    Made.pop_back();
    Made += ",\"notCountedYet\":";
    Json(Made, NotCountedYet);
    Made += '}';
}

// Counts the UTF-8 text, keeps its words, and makes what the page shows of them, as JSON.
EMSCRIPTEN_KEEPALIVE void teacher_count(const char* utf8, int size)
{
    Counted = std::make_unique<SourceWords>(ReadSourceWords(std::string_view(utf8, size)));
    Made = JsonOf(SummarizeWords(*Counted));
}

// A word set's name as its files are named, as the desktop names its folder and shortcut.
EMSCRIPTEN_KEEPALIVE void teacher_file_name(const char* utf8, int size, const char* fallback)
{
    Made = MakeSetFileName(std::string_view(utf8, size), fallback).Name;
}

// A file's bytes as text, as the desktop reads a file opened: 0, or 1 with the message.
EMSCRIPTEN_KEEPALIVE int teacher_decode(const char* bytes, int size)
{
    try {
        Made = DecodeSourceText(std::string_view(bytes, size));
        return 0;
    } catch (const Exception& error) {
        Made = error.Message();
        return 1;
    }
}

// The page for the class, as `bukvolaz-lists page` writes it.
EMSCRIPTEN_KEEPALIVE int teacher_page()
{
    return Make([](const std::filesystem::path& folder) {
        MakePage(*Counted, folder / "page.html", Bundled, true);
        return ReadInputFile(folder / "page.html");
    });
}

// The package for a learning platform, as `bukvolaz-lists scorm` writes it.
EMSCRIPTEN_KEEPALIVE int teacher_scorm()
{
    return Make([](const std::filesystem::path& folder) {
        MakeScormPackage(*Counted, folder / "package.zip", Bundled, true);
        return ReadInputFile(folder / "package.zip");
    });
}

// The ten lists as `bukvolaz-lists build` writes them, in one zip for a school's site,
// named as the lists beside the site's page are.
EMSCRIPTEN_KEEPALIVE int teacher_lists_zip()
{
    return Make([](const std::filesystem::path& folder) {
        std::optional<std::string> recovered;
        BuildLists(*Counted, folder, Bundled, true, recovered);
        std::vector<ZipEntry> entries;
        for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
            const std::string name = WordListName(rowLength);
            entries.push_back({name, ReadInputFile(folder / name)});
        }
        return StoredZip(entries, PackageDate(), {});
    });
}
}
