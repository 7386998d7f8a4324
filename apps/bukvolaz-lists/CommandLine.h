#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

// bukvolaz-lists on the command line: check, build, page and scorm, each saying what it did to
// `out` and every fault to `faults`, and returning the process's exit code.

inline constexpr int UsageError = 2;

// The arguments after the program's name, in UTF-8 (or the names' own bytes on Linux).
int RunCommandLine(const std::vector<std::string>& arguments,
                   const std::filesystem::path& bundledFolder, std::ostream& out,
                   std::ostream& faults);

// True when the arguments name a command, rather than a file to open in the window.
bool IsCommand(const std::string& argument);

// Checks 3.txt ... 12.txt in the folder, printing every fault as "file:line: ..." to
// `faults`, and for each file without errors an "ok" line with its count of drawable
// words to `out`. A set that a build left halfway is an error of the folder.
// Returns 0 when no file has an error, 1 otherwise.
int RunCheck(const std::filesystem::path& folder, std::ostream& out, std::ostream& faults);

// Builds 3.txt ... 12.txt in the folder from the source list, filling rows without source
// words from the bundled lists, reporting dropped words and errors as "file:line: ..." to
// `faults` and each file written to `out`. Writes nothing unless every list can be written,
// and then says what the folder holds. Returns 0 or 1.
int RunBuild(const std::filesystem::path& source, const std::filesystem::path& folder,
             const std::filesystem::path& bundledFolder, bool force, std::ostream& out,
             std::ostream& faults);

// Writes the page of the source list's words, filling rows without source words from the
// bundled lists as the build does; reports as RunBuild does. Returns 0 or 1. RunScorm writes
// the same page packaged for a learning platform.
int RunPage(const std::filesystem::path& source, const std::filesystem::path& page,
            const std::filesystem::path& bundledFolder, bool force, std::ostream& out,
            std::ostream& faults);
int RunScorm(const std::filesystem::path& source, const std::filesystem::path& package,
             const std::filesystem::path& bundledFolder, bool force, std::ostream& out,
             std::ostream& faults);
