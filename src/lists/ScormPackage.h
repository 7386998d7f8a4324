#pragma once

#include "GameRows.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The game with a teacher's words for a school's learning platform: a SCORM 1.2 package,
// which Moodle and the like take as one activity. Inside are the manifest and the page as
// «Сохранить страницу…» writes it; the page finds the platform's API when it is played
// there, and reports each pupil's result to its gradebook.

// The page that the platform opens, named in the manifest.
inline constexpr std::string_view PackageLaunchPage = "index.html";

// The package's manifest for the page: one organisation with one item, played by one
// sharable content object whose only file is the page.
std::string RenderManifest(std::string_view page);

// The package of the page: the manifest, then the page, dated at `secondsSinceEpoch`.
std::string RenderScormPackage(std::string_view page, std::int64_t secondsSinceEpoch);

// The date the entries of a package carry: SOURCE_DATE_EPOCH where it is set, as for any
// reproducible build; else a fixed one, so that the same words give the same bytes. Throws
// Exception for a SOURCE_DATE_EPOCH that is no count of seconds.
std::int64_t PackageDate();

// True when the bytes are a package this tool wrote: the only file replaced without --force.
bool IsScormPackage(std::string_view bytes);

// Writes the package for the lists to `file`, whole or not at all, from the page template in
// `bundledFolder`; unless `force`, a file there that is no package of ours is left alone.
// Throws EListFileError for the template or the file.
void WriteScormPackage(const std::filesystem::path& file, const GameLists& lists,
                       const std::filesystem::path& bundledFolder, bool force);
