/*
 * Builds an uncompressed zip archive in memory and recognises one by its tail. StoredZip makes a
 * single pass over the entries, growing two strings side by side: the archive itself, with each
 * local header, name and data, and the central directory, which is appended after the last entry
 * and followed by the end record. Every number goes out through Put16 and Put32, lowest byte
 * first. Sizes are checked before they are narrowed to the format's 16-bit and 32-bit fields.
 * EndsAsZipWithComment reads back only the end record.
 */
#include "ZipWriter.h"

#include "game/Exception.h"

#include <algorithm>
#include <array>
#include <limits>

namespace
{

// Computed at compile time: entry n is what eight single-bit CRC steps make of the byte n, so that
// Crc32 can take a whole byte per step.
constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1; // the reflected polynomial
        table[byte] = crc;
    }
    return table;
}();

constexpr std::uint32_t LocalHeaderSignature = 0x04034b50;
constexpr std::uint32_t CentralHeaderSignature = 0x02014b50;
constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr std::size_t EndSize = 22; // the end record without its comment
// Version 1.0 of the format: stored entries need nothing later.
constexpr std::uint16_t NeededVersion = 10;
// Bit 11: the names are UTF-8.
constexpr std::uint16_t Utf8Names = 1u << 11;

// Writes the low 16 bits and drops the rest without notice, so callers check the range of a size
// beforehand.
void Put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// The low half goes first: 0x04034b50 becomes the bytes 50 4B 03 04.
void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The caller makes sure that four bytes exist from `at` on. Each byte passes through unsigned
// char, or one of 0x80 and above would be sign-extended and spoil the higher bits.
std::uint32_t Get32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// The date and time as MS-DOS keeps them, as zip does: two-second steps from 1980.
struct DosDate {
    std::uint16_t Time;
    std::uint16_t Date;
};

DosDate DosDateOf(std::int64_t secondsSinceEpoch)
{
    constexpr std::int64_t First = 315532800; // 1980-01-01 00:00:00
    constexpr std::int64_t Last = 4354819198; // 2107-12-31 23:59:58
    // The year field counts from 1980 in seven bits, so a time outside 1980 to 2107 is held to the
    // nearer end. The clamp also keeps the value positive, which the truncating divisions below
    // rely on.
    const std::int64_t seconds = std::clamp(secondsSinceEpoch, First, Last);
    const std::int64_t days = seconds / 86400;
    const std::int64_t inDay = seconds % 86400;
    // The civil date of a day count, by the proleptic Gregorian calendar's 400-year eras.
    const std::int64_t shifted = days + 719468;
    // Years are counted from 1 March here, which puts the leap day at the end of a year. For
    // 1980-01-01 days is 3652, shifted 723120, era 4 and dayOfEra 138732.
    const std::int64_t era = shifted / 146097;
    const std::int64_t dayOfEra = shifted - era * 146097;
    // Takes out the leap days before dividing by 365; in the example this gives year 379 of the
    // era and, below, day 306 of that year.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months from March on run in a 31-30-31-30-31 pattern of 153 days per five months, which this
    // formula inverts: day 306 gives month 10, and the next lines turn it into day 1 of January.
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    // January and February belong to the March-based year before, hence the added 1: 379 + 1600 +
    // 1 = 1980.
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    // Hours, minutes and halved seconds share one 16-bit value, and year, month and day the other:
    // 23:59:58 packs as 23, 59 and 29.
    return {static_cast<std::uint16_t>((inDay / 3600) << 11 | (inDay % 3600 / 60) << 5 |
                                       (inDay % 60) / 2),
            static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day)};
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The fields that a local header and its central header share, from the version needed on.
void PutCommonFields(std::string& out, const ZipEntry& entry, DosDate date, std::uint32_t crc)
{
    Put16(out, NeededVersion);
    // The flag depends on the name alone; its bytes are written just as given.
    Put16(out, IsAscii(entry.Name) ? 0 : Utf8Names);
    Put16(out, 0); // stored
    Put16(out, date.Time);
    Put16(out, date.Date);
    Put32(out, crc);
    // Compressed and uncompressed size, equal because the data is stored.
    Put32(out, static_cast<std::uint32_t>(entry.Bytes.size()));
    Put32(out, static_cast<std::uint32_t>(entry.Bytes.size()));
    Put16(out, static_cast<std::uint32_t>(entry.Name.size()));
    Put16(out, 0); // no extra field
}

} // namespace

std::uint32_t Crc32(std::string_view bytes)
{
    // Starting from all ones makes leading zero bytes count, and the closing inversion is part of
    // the standard CRC-32. Empty input gives 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = CrcTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string StoredZip(const std::vector<ZipEntry>& entries, std::int64_t secondsSinceEpoch,
                      std::string_view comment)
{
    constexpr std::size_t Most = std::numeric_limits<std::uint32_t>::max();
    if (entries.size() > std::numeric_limits<std::uint16_t>::max() ||
        comment.size() > std::numeric_limits<std::uint16_t>::max())
        throw Exception("в архиве zip не больше 65 535 файлов");
    const DosDate date = DosDateOf(secondsSinceEpoch);
    std::string archive;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        if (entry.Name.size() > std::numeric_limits<std::uint16_t>::max())
            throw Exception("имя файла в архиве zip слишком длинное");
        // The directory points back to the local header by this offset, so it is taken before
        // anything of the entry is appended.
        const std::size_t offset = archive.size();
        // Checked before the casts to 32 bits. Data that takes the archive past the limit is
        // caught by the next entry's offset or by the sum after the loop.
        if (entry.Bytes.size() > Most || offset > Most)
            throw Exception("архив zip вышел бы больше 4 ГБ");
        const std::uint32_t crc = Crc32(entry.Bytes);
        Put32(archive, LocalHeaderSignature);
        PutCommonFields(archive, entry, date, crc);
        archive += entry.Name;
        archive += entry.Bytes;

        Put32(directory, CentralHeaderSignature);
        Put16(directory, NeededVersion); // made by MS-DOS: no Unix modes to carry
        PutCommonFields(directory, entry, date, crc);
        Put16(directory, 0); // no comment
        Put16(directory, 0); // on the first disk
        Put16(directory, 0); // internal attributes
        Put32(directory, 0); // external attributes
        Put32(directory, static_cast<std::uint32_t>(offset));
        directory += entry.Name;
    }
    if (archive.size() + directory.size() > Most)
        throw Exception("архив zip вышел бы больше 4 ГБ");
    const auto directoryAt = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    Put32(archive, EndSignature);
    Put16(archive, 0); // this disk
    Put16(archive, 0); // the directory's disk
    // The number of entries on this disk, then in the whole archive: the same, as there is one
    // disk.
    Put16(archive, static_cast<std::uint32_t>(entries.size()));
    Put16(archive, static_cast<std::uint32_t>(entries.size()));
    Put32(archive, static_cast<std::uint32_t>(directory.size()));
    Put32(archive, directoryAt);
    Put16(archive, static_cast<std::uint32_t>(comment.size()));
    archive += comment;
    return archive;
}

bool EndsAsZipWithComment(std::string_view bytes, std::string_view comment)
{
    // Comes first, so that the subtraction below cannot wrap around and the reads stay inside the
    // bytes.
    if (bytes.size() < EndSize + comment.size() || !bytes.ends_with(comment))
        return false;
    const std::size_t end = bytes.size() - comment.size() - EndSize;
    // The comment's length sits in the record's last two bytes, low byte first: 300 is 2C 01. A
    // comment over 65,535 bytes never matches, since its size shifted by 8 exceeds a byte.
    return Get32(bytes, end) == EndSignature &&
           static_cast<unsigned char>(bytes[end + 20]) == (comment.size() & 0xFF) &&
           static_cast<unsigned char>(bytes[end + 21]) == (comment.size() >> 8);
}
