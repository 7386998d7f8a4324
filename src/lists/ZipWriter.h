#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A zip archive of stored entries, the form every platform's unzip and every learning
// platform reads: no compression, so that nothing beyond the CRC-32 is needed, and every
// byte follows from the entries, the date and the comment alone.

struct ZipEntry {
    std::string Name; // a path inside the archive, '/' between folders
    std::string Bytes;
};

// The CRC-32 of the bytes, as zip (and PNG, gzip) checks its entries.
std::uint32_t Crc32(std::string_view bytes);

// The archive of the entries in their order, each dated at `secondsSinceEpoch` (UTC; zip's
// dates run from 1980 to 2107 and are held to that range), with `comment` at its end.
// Throws Exception where the archive would pass the 4 GiB or 65,535 entries zip holds
// without its 64-bit extension.
std::string StoredZip(const std::vector<ZipEntry>& entries, std::int64_t secondsSinceEpoch,
                      std::string_view comment);

// True when the bytes end as StoredZip ends an archive with that comment.
bool EndsAsZipWithComment(std::string_view bytes, std::string_view comment);
