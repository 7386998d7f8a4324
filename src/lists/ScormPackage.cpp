#include "ScormPackage.h"

#include "ListFiles.h"
#include "ListText.h"
#include "PageWriter.h"
#include "WholeFile.h"
#include "ZipWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{

constexpr std::string_view ManifestName = "imsmanifest.xml";

// The archive's comment marks a package as this tool's.
constexpr std::string_view PackageComment = "Bukvolaz: SCORM 1.2 package by bukvolaz-lists";

// 1980-01-01 00:00 UTC, the first date a zip entry can carry.
constexpr std::int64_t FixedDate = 315532800;

// SCORM 1.2's content package of one sharable content object: the schema's namespaces and
// locations as ADL's own packages give them, though a platform reads no schema. @IDENTIFIER@
// and @PAGE@ stand for the package's identifier and its launch page.
constexpr std::string_view ManifestTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="@IDENTIFIER@" version="1.0"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="bukvolaz-organization">
    <organization identifier="bukvolaz-organization">
      <title>Букволаз</title>
      <item identifier="bukvolaz-game" identifierref="bukvolaz-page" isvisible="true">
        <title>Букволаз: свои слова</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="bukvolaz-page" type="webcontent" adlcp:scormtype="sco" href="@PAGE@">
      <file href="@PAGE@"/>
    </resource>
  </resources>
</manifest>
)";

} // namespace

std::string RenderManifest(std::string_view page)
{
    // Named after the page's bytes, so that packages of other words differ and one platform
    // can hold several.
    char identifier[24];
    std::snprintf(identifier, sizeof identifier, "bukvolaz-%08x",
                  static_cast<unsigned>(Crc32(page)));
    std::string manifest(ManifestTemplate);
    for (const auto& [marker, by] :
         {std::pair<std::string_view, std::string_view>{"@IDENTIFIER@", identifier},
          {"@PAGE@", PackageLaunchPage}})
        for (std::size_t at; (at = manifest.find(marker)) != std::string::npos;)
            manifest.replace(at, marker.size(), by);
    return manifest;
}

std::string RenderScormPackage(std::string_view page, std::int64_t secondsSinceEpoch)
{
    return StoredZip({{std::string(ManifestName), RenderManifest(page)},
                      {std::string(PackageLaunchPage), std::string(page)}},
                     secondsSinceEpoch, PackageComment);
}

std::int64_t PackageDate()
{
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || !*epoch)
        return FixedDate;
    // As reproducible builds ask: a date that is no count of seconds stops the build.
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (*end != '\0' || errno == ERANGE)
        throw Exception("SOURCE_DATE_EPOCH=" + std::string(epoch) +
                        " — не число секунд с 1970 года");
    return seconds;
}

bool IsScormPackage(std::string_view bytes)
{
    return EndsAsZipWithComment(bytes, PackageComment);
}

void WriteScormPackage(const std::filesystem::path& file, const GameLists& lists,
                       const std::filesystem::path& bundledFolder, bool force)
{
    std::string package;
    try {
        package = RenderScormPackage(PageFor(lists, bundledFolder), PackageDate());
    } catch (const EListFileError&) {
        throw;
    } catch (const Exception& error) {
        throw EListFileError(file, error.Message());
    }
    WriteFileWhole(file, package, force, IsScormPackage);
}
