#include "WholeFile.h"

#include "ListFiles.h"
#include "ListText.h"

#include <cstdio>
#include <random>

namespace
{

const std::string NotWrittenHere = "файл уже есть, и записан он не этой программой (или изменён "
                                   "после неё); чтобы заменить его, добавьте --force";

void RefuseUnknown(const std::filesystem::path& target, bool force, const WrittenHere& writtenHere)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(target, error);
    // What cannot even be looked at is told by the write itself.
    if (error || status.type() == std::filesystem::file_type::not_found)
        return;
    // A folder is never replaced, whatever is in it.
    if (status.type() == std::filesystem::file_type::directory)
        throw EListFileError(target, "на этом месте — папка");
    if (force)
        return;
    if (status.type() == std::filesystem::file_type::symlink)
        throw EListFileError(target, "на этом месте — ссылка на другой файл; чтобы заменить "
                                     "саму ссылку, добавьте --force");
    if (status.type() != std::filesystem::file_type::regular)
        throw EListFileError(target, "на этом месте — не простой файл; чтобы заменить его, "
                                     "добавьте --force");
    std::string current;
    try {
        current = ReadInputFile(target);
    } catch (const Exception&) {
        throw EListFileError(target, NotWrittenHere);
    }
    if (!writtenHere(current))
        throw EListFileError(target, NotWrittenHere);
}

// A name of its own beside the target, so that two writes at once never share one; hidden,
// and short, so that a target whose name takes nearly all the bytes a name may have (a set's
// shortcut) still has one.
std::filesystem::path StagedName(const std::filesystem::path& target)
{
    std::random_device random;
    char name[40];
    std::snprintf(name, sizeof name, ".bukvolaz-%08x%08x.new", random(), random());
    return target.has_parent_path() ? target.parent_path() / name : std::filesystem::path(name);
}

} // namespace

void WriteFileWhole(const std::filesystem::path& target, std::string_view bytes, bool force,
                    const WrittenHere& writtenHere)
{
    RefuseUnknown(target, force, writtenHere);
    const std::filesystem::path staged = StagedName(target);
    try {
        WriteNewFile(staged, bytes);
    } catch (const EListFileError& error) {
        throw EListFileError(target, error.Message());
    }
    try {
        MoveInto(staged, target);
    } catch (const EListFileError&) {
        std::error_code ignored;
        std::filesystem::remove(staged, ignored);
        throw;
    }
    try {
        SyncFolder(target.has_parent_path() ? target.parent_path() : ".");
    } catch (const EListFileError&) {
        // The new file is in place and whole; the disk may only not have its name yet.
    }
}
