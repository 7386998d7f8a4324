#include "WordListFile.h"

#include "game/Exception.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

LineStore SplitLines(std::string_view bytes)
{
    LineStore lines;
    // Most lists end their lines in LF or CR LF: sizing once spares big lists many moves.
    lines.reserve(static_cast<std::size_t>(std::ranges::count(bytes, '\n')) + 1);
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.emplace_back(bytes.substr(lineStart, i - lineStart));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < bytes.size())
        lines.emplace_back(bytes.substr(lineStart));
    return lines;
}

std::string ReadWordListFile(const std::filesystem::path& path, const std::string& shownName)
{
    const auto cannotOpen = [&shownName] { return EFOpenError("Cannot open file " + shownName); };
    // Checked before opening: opening a FIFO or a device for reading could block.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw cannotOpen();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw cannotOpen();

    std::string bytes;
    std::array<char, 64 * 1024> chunk;
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
        if (bytes.size() > WordListCapacity)
            throw EInvalidOperation("Text exceeds memo capacity");
    }
    if (file.bad())
        throw cannotOpen();
    return bytes;
}
