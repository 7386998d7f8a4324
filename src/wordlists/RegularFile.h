#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// The largest file a list is read from, 16 MiB: some hundred times the largest
// dictionary of words up to 12 letters, so only a wrong or damaged file reaches it.
inline constexpr std::size_t WordListCapacity = 16u << 20;

// Reads a regular file whole into the front of `buffer` and returns its size. The
// buffer only ever grows, so that a buffer kept from read to read is not allocated
// again. Opening never waits: a FIFO, a socket, a device or a folder under the name
// is refused at once. Throws EFOpenError "Cannot open file <shownName>" when the
// file cannot be opened or read or is not a regular file, and EInvalidOperation
// when it exceeds WordListCapacity or its bytes cannot be held in memory.
//
// This is the one place that opens and reads a file through the platform's API.
std::size_t ReadRegularFile(const std::filesystem::path& path, const std::string& shownName,
                            std::string& buffer);

// Resizes a buffer, refusing with EInvalidOperation, as for a file over capacity,
// when the memory cannot be had.
template <typename Buffer> void ResizeOrRefuse(Buffer& buffer, std::size_t size);
