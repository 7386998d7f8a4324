#include "ListSet.h"

#include "ListFormat.h"
#include "ListText.h"
#include "wordlists/WordListFile.h"

namespace
{

std::filesystem::path ListName(int rowLength)
{
    return WordListName(rowLength);
}

// Beside each new list in the staging folder: the old one, or a mark that there was none.
std::filesystem::path OldName(int rowLength)
{
    return "old-" + WordListName(rowLength);
}

std::filesystem::path NoneName(int rowLength)
{
    return "none-" + WordListName(rowLength);
}

bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

void RemoveAll(const std::filesystem::path& folder)
{
    std::error_code ignored; // what is left is removed by the next build
    std::filesystem::remove_all(folder, ignored);
}

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b)
{
    try {
        return ReadWordListFile(a, a.string()) == ReadWordListFile(b, b.string());
    } catch (const Exception&) {
        return false;
    }
}

// Each new list still in the ready folder goes into its place.
void FinishReplacing(const std::filesystem::path& folder, const std::filesystem::path& ready)
{
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength)
        if (Exists(ready / ListName(rowLength)))
            MoveInto(ready / ListName(rowLength), folder / ListName(rowLength));
    SyncFolder(folder);
    RemoveAll(ready);
}

// Each old list goes back, and each list that had none before goes; done twice, the second
// time finds nothing to do.
void FinishPuttingBack(const std::filesystem::path& folder, const std::filesystem::path& undo)
{
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        if (Exists(undo / OldName(rowLength)))
            MoveInto(undo / OldName(rowLength), folder / ListName(rowLength));
        else if (Exists(undo / NoneName(rowLength)) && !Exists(undo / ListName(rowLength)))
            RemoveFile(folder / ListName(rowLength));
    }
    SyncFolder(folder);
    RemoveAll(undo);
}

// A staging folder never renamed ready: the lists in place were not touched, and what it
// keeps of them is a second name or a copy. An older version of this tool kept its only
// copy of an old list there while replacing, and such a list, unlike the one in place, goes
// back. True when one did.
bool RemoveStaging(const std::filesystem::path& folder, const std::filesystem::path& staging)
{
    bool putBack = false;
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const std::filesystem::path old = staging / OldName(rowLength);
        if (Exists(old) && !SameBytes(old, folder / ListName(rowLength))) {
            MoveInto(old, folder / ListName(rowLength));
            putBack = true;
        }
    }
    if (putBack)
        SyncFolder(folder);
    RemoveAll(staging);
    return putBack;
}

constexpr std::string_view Earlier = "Прошлая запись списков в эту папку прервалась";

} // namespace

std::vector<ForeignList> ListsNotBuiltHere(const std::filesystem::path& folder)
{
    std::vector<ForeignList> lists;
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const std::filesystem::path target = folder / ListName(rowLength);
        if (!Exists(target))
            continue;
        try {
            if (!IsBuiltList(ReadInputFile(target)))
                lists.push_back({target, false});
        } catch (const Exception&) {
            lists.push_back({target, true});
        }
    }
    return lists;
}

FolderHolds ListsIn(const std::filesystem::path& folder)
{
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength)
        if (Exists(folder / ListName(rowLength)))
            return FolderHolds::OldLists;
    return FolderHolds::NoLists;
}

std::string DescribeFolderAfterFailure(FolderHolds holds)
{
    switch (holds) {
    case FolderHolds::OldLists:
        return "Ничего не записано: в папке остались прежние списки.";
    case FolderHolds::NoLists:
        return "Ничего не записано: списков в папке нет.";
    case FolderHolds::Unfinished:
        return "Списки записаны не все, и убрать записанные не удалось: проверьте папку командой "
               "check; следующая сборка в эту папку их допишет.";
    case FolderHolds::Unknown:
        break;
    }
    return "Прежние списки вернуть не удалось: проверьте папку командой check.";
}

Interrupted InterruptedBuildIn(const std::filesystem::path& folder)
{
    if (Exists(folder / ReadyName))
        return Interrupted::Replacing;
    if (Exists(folder / UndoName))
        return Interrupted::PuttingBack;
    if (Exists(folder / StagingName)) {
        // An older version of this tool kept its only copy of an old list in the staging
        // folder while replacing.
        for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
            const std::filesystem::path old = folder / StagingName / OldName(rowLength);
            if (Exists(old) && !SameBytes(old, folder / ListName(rowLength)))
                return Interrupted::Replacing;
        }
        return Interrupted::BeforeReplacing;
    }
    return Interrupted::None;
}

ListSetWriter::ListSetWriter(std::filesystem::path folder) : folder_(std::move(folder))
{
    try {
        MakeFolders();
        lock_.emplace(folder_);
        Recover();
    } catch (const EFolderInUse&) {
        ReleaseAndRemoveMadeFolders();
        throw;
    } catch (const EListFileError& error) {
        ReleaseAndRemoveMadeFolders();
        // An unfinished set that could not be finished is still there for check to see.
        throw EListSetError(error, InterruptedBuildIn(folder_) == Interrupted::None
                                       ? ListsIn(folder_)
                                       : FolderHolds::Unknown);
    }
}

ListSetWriter::~ListSetWriter()
{
    ReleaseAndRemoveMadeFolders();
}

void ListSetWriter::Abandon()
{
    ReleaseAndRemoveMadeFolders();
}

void ListSetWriter::MakeFolders()
{
    if (folder_.empty())
        throw EListFileError(folder_, "имя папки пустое");
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path folder = folder_; !folder.empty() && !Exists(folder);
         folder = folder.parent_path()) {
        missing.insert(missing.begin(), folder);
        if (folder == folder.parent_path())
            break;
    }
    for (const std::filesystem::path& folder : missing)
        if (MakeFolder(folder))
            made_.push_back(folder);
}

void ListSetWriter::Recover()
{
    if (Exists(folder_ / ReadyName)) {
        FinishReplacing(folder_, folder_ / ReadyName);
        recovered_ = std::string(Earlier) + " на полпути: её новые списки дописаны.";
    } else if (Exists(folder_ / UndoName)) {
        FinishPuttingBack(folder_, folder_ / UndoName);
        recovered_ = std::string(Earlier) + " на полпути: прежние списки возвращены.";
    }
    if (Exists(folder_ / StagingName))
        recovered_ = RemoveStaging(folder_, folder_ / StagingName)
                         ? std::string(Earlier) + " на полпути: прежние списки возвращены."
                         : recovered_.value_or(std::string(Earlier) +
                                               " до замены списков: прежние списки не тронуты.");
}

void ListSetWriter::Write(const GameLists& lists)
{
    try {
        Stage(lists);
    } catch (const EListFileError& error) {
        RemoveAll(folder_ / StagingName);
        ReleaseAndRemoveMadeFolders();
        throw EListSetError(error, ListsIn(folder_));
    }
    try {
        PutInPlace();
    } catch (const EListFileError& error) {
        throw EListSetError(error, PutBack());
    }
    made_.clear(); // they hold the lists now
}

void ListSetWriter::Stage(const GameLists& lists)
{
    const std::filesystem::path staging = folder_ / StagingName;
    try {
        MakeFolder(staging);
    } catch (const EListFileError& fault) {
        throw EListFileError(folder_, fault.Message());
    }
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const std::filesystem::path target = folder_ / ListName(rowLength);
        try {
            WriteNewFile(staging / ListName(rowLength),
                         RenderList(lists[RowIndex(rowLength)].Words));
            if (KeepOld(target, staging / OldName(rowLength)))
                hadOld_ = true;
            else
                WriteNewFile(staging / NoneName(rowLength), {});
        } catch (const EListFileError& error) {
            throw EListFileError(target, error.Message()); // named as the list it was to become
        }
    }
    SyncFolder(staging);
}

// The one step after which the new set is whole on the disk, then the ten renames: the one
// stretch where some lists may be new and others old.
void ListSetWriter::PutInPlace()
{
    MoveInto(folder_ / StagingName, folder_ / ReadyName);
    SyncFolder(folder_);
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength)
        MoveInto(folder_ / ReadyName / ListName(rowLength), folder_ / ListName(rowLength));
    SyncFolder(folder_);
    RemoveAll(folder_ / ReadyName);
}

FolderHolds ListSetWriter::PutBack()
{
    // The folder itself gone: whatever it held went with it.
    if (!Exists(folder_))
        return hadOld_ ? FolderHolds::Unknown : FolderHolds::NoLists;
    if (Exists(folder_ / StagingName)) {
        // The set never became ready: the lists in place were not touched.
        RemoveAll(folder_ / StagingName);
        ReleaseAndRemoveMadeFolders();
        return ListsIn(folder_);
    }
    try {
        MoveInto(folder_ / ReadyName, folder_ / UndoName);
        FinishPuttingBack(folder_, folder_ / UndoName);
    } catch (const EListFileError&) {
        // What is left is finished by the next build; check tells it meanwhile.
        return hadOld_           ? FolderHolds::Unknown
               : Exists(folder_) ? FolderHolds::Unfinished
                                 : FolderHolds::NoLists;
    }
    ReleaseAndRemoveMadeFolders();
    return ListsIn(folder_);
}

void ListSetWriter::ReleaseAndRemoveMadeFolders()
{
    lock_.reset();
    std::error_code ignored; // a folder that holds anything stays
    for (auto it = made_.rbegin(); it != made_.rend(); ++it)
        std::filesystem::remove(*it, ignored);
    made_.clear();
}
