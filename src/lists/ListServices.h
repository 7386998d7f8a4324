#pragma once

#include "GameRows.h"
#include "ListSet.h"
#include "SourceWords.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The things a teacher's words become, each made by one function that the command line
// and every window call alike: the ten lists in a folder, the page, and the page packaged for
// a learning platform.

// A build refused before anything was written: lists in the folder that this tool did not
// write, which it replaces only when forced.
class EForeignLists : public Exception
{
public:
    explicit EForeignLists(std::vector<ForeignList> lists)
        : Exception("в папке уже есть списки, записанные не этой программой"),
          Lists(std::move(lists))
    {
    }
    std::vector<ForeignList> Lists;
};

// Why a list stands in a build's way, without the remedy, which each caller words its way.
std::string DescribeForeignList(const ForeignList& list);

// Fills the rows and writes the ten lists into the folder, making it if need be: the whole
// set or none. What an earlier build left unfinished there is finished first, and said in
// `recovered`, whether or not this build then succeeds. Throws Exception when the source has
// no word, EListFileError for a bundled list at fault, EFolderInUse while another build
// writes the folder, EForeignLists (unless `force`), and EListSetError when the set could
// not be written.
GameLists BuildLists(const SourceWords& words, const std::filesystem::path& folder,
                     const std::filesystem::path& bundledFolder, bool force,
                     std::optional<std::string>& recovered);

// Fills the rows and writes the game's page with them, whole or not at all (see WritePage).
GameLists MakePage(const SourceWords& words, const std::filesystem::path& page,
                   const std::filesystem::path& bundledFolder, bool force);

// Fills the rows and writes the same page as a package for a school's learning platform,
// whole or not at all (see WriteScormPackage).
GameLists MakeScormPackage(const SourceWords& words, const std::filesystem::path& package,
                           const std::filesystem::path& bundledFolder, bool force);
