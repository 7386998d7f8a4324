#pragma once

#include "GameRows.h"

#include <filesystem>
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

// True when the bytes are a page RenderPage wrote: only such a file is replaced without
// `force`.
bool IsBuiltPage(std::string_view bytes);

// The page for the lists, from the template in `bundledFolder`. Throws EListFileError for
// the template when it cannot be read or holds no place for lists.
std::string PageFor(const GameLists& lists, const std::filesystem::path& bundledFolder);

// Writes the page for the lists to `page`, from the template in `bundledFolder`, whole or
// not at all, as WriteFileWhole does: without `force` it replaces only a page of this
// tool's; with it, a link is replaced by the page, never written through. Throws
// EListFileError for the template or the page when either cannot be read or written.
void WritePage(const std::filesystem::path& page, const GameLists& lists,
               const std::filesystem::path& bundledFolder, bool force = false);
