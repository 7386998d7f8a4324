#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// One file that the tool writes for a teacher to hand on, a page or a package, written as
// the lists are: whole or not at all.

// Whether the bytes of a file already there are what this tool writes: only such a file
// is replaced without --force.
using WrittenHere = std::function<bool(std::string_view bytes)>;

// Puts the bytes in the place of `target`: written in full to a new hidden file beside it,
// flushed to the disk, and then renamed over it in one step, so that a reader meanwhile
// opens the old file or the new one, whole, and a failure at any point leaves the old one
// as it was and nothing beside it. A link in the target's place is replaced, never written
// through. A folder in its place is never replaced; unless `force`, neither is a link, nor a
// file that `writtenHere` does not know. Throws EListFileError naming the target.
void WriteFileWhole(const std::filesystem::path& target, std::string_view bytes, bool force,
                    const WrittenHere& writtenHere);
