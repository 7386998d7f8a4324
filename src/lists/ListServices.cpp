/*
 * Each of the three builders fills the rows first, hands them to one writer and returns them to
 * the caller. For a folder, constructing the ListSetWriter already takes the lock and finishes an
 * interrupted build, before any list there is examined.
 */
#include "ListServices.h"

#include "PageWriter.h"
#include "ScormPackage.h"

std::string DescribeForeignList(const ForeignList& list)
{
    return list.Unreadable ? "файл уже есть, и его не прочитать: у этой программы нет прав на "
                             "чтение его"
                           : "файл уже есть, и записан он не этой программой (или изменён после "
                             "неё)";
}

GameLists BuildLists(const SourceWords& words, const std::filesystem::path& folder,
                     const std::filesystem::path& bundledFolder, bool force,
                     std::optional<std::string>& recovered)
{
    // Filled before the writer exists, so a throw here leaves the folder neither made nor locked.
    const GameLists lists = FillRows(words, bundledFolder);
    ListSetWriter writer(folder);
    // Set ahead of the check below, so the caller still has it when EForeignLists is thrown.
    recovered = writer.Recovered();
    // Under the folder's lock, so that no other build writes lists between the look and the
    // write.
    if (!force) {
        std::vector<ForeignList> foreign = ListsNotBuiltHere(folder);
        if (!foreign.empty()) {
            writer.Abandon();
            throw EForeignLists(std::move(foreign));
        }
    }
    writer.Write(lists);
    return lists;
}

GameLists MakePage(const SourceWords& words, const std::filesystem::path& page,
                   const std::filesystem::path& bundledFolder, bool force)
{
    const GameLists lists = FillRows(words, bundledFolder);
    WritePage(page, lists, bundledFolder, force);
    return lists;
}

GameLists MakeScormPackage(const SourceWords& words, const std::filesystem::path& package,
                           const std::filesystem::path& bundledFolder, bool force)
{
    const GameLists lists = FillRows(words, bundledFolder);
    WriteScormPackage(package, lists, bundledFolder, force);
    return lists;
}
