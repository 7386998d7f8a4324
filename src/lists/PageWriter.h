#pragma once

#include "ListBuilder.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

// The game as one page, with a teacher's lists inside: a file to send to a class or put
// on a school's site, which plays in a browser opened straight from disk. It is written
// from the page template that ships with the game, so no compiler is needed.

// The page template's name; it stands beside the bundled lists.
inline constexpr std::string_view PageTemplateName = "bukvolaz-page-template.html";

// The template with the ten lists inside, as RenderList writes them. Throws Exception when
// the template holds no place for lists, as a damaged or foreign file would not.
std::string RenderPage(std::string_view pageTemplate, const GameLists& lists);

// The page for the lists, from the template in `bundledFolder`. Throws EListFileError for
// the template when it cannot be read or holds no place for lists.
std::string PageFor(const GameLists& lists, const std::filesystem::path& bundledFolder);

// Writes the page for the lists to `page`, from the template in `bundledFolder`, whole or
// not at all, as WriteFileWhole does. Throws EListFileError for the template or the page
// when either cannot be read or written.
void WritePage(const std::filesystem::path& page, const GameLists& lists,
               const std::filesystem::path& bundledFolder);

// Writes one file of the source list's words, a page or what holds one, filling rows without
// source words from the bundled lists as the build does, and reports as RunBuild does:
// `write` writes it and says so; `notWritten` ends the report of a failure. Returns the exit
// code: 0 or 1.
int RunFromSource(const std::filesystem::path& source, const std::filesystem::path& bundledFolder,
                  const std::function<std::string(const GameLists&)>& write,
                  std::string_view notWritten, std::ostream& out, std::ostream& faults);

// Writes the page of the source list's words, as RunFromSource does.
int RunPage(const std::filesystem::path& source, const std::filesystem::path& page,
            const std::filesystem::path& bundledFolder, std::ostream& out, std::ostream& faults);
