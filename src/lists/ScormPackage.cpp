#include "ScormPackage.h"

#include "ListText.h"
#include "PageWriter.h"
#include "WholeFile.h"
#include "ZipWriter.h"

#include <cstdio>
#include <cstdlib>

namespace
{

constexpr std::string_view ManifestName = "imsmanifest.xml";

// The archive's comment marks a package as this tool's.
constexpr std::string_view PackageComment = "Bukvolaz: SCORM 1.2 package by bukvolaz-lists";

// 1980-01-01 00:00 UTC, the first date a zip entry can carry.
constexpr std::int64_t FixedDate = 315532800;

} // namespace

std::string RenderManifest(std::string_view page)
{
    // Named after the page's bytes, so that packages of other words differ and one platform
    // can hold several.
    char identifier[24];
    std::snprintf(identifier, sizeof identifier, "bukvolaz-%08x",
                  static_cast<unsigned>(Crc32(page)));
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier=")") +
           identifier + R"(" version="1.0"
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
    <resource identifier="bukvolaz-page" type="webcontent" adlcp:scormtype="sco" href=")" +
           std::string(PackageLaunchPage) + R"(">
      <file href=")" +
           std::string(PackageLaunchPage) +
           R"("/>
    </resource>
  </resources>
</manifest>
)";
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
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    return *end == '\0' ? seconds : FixedDate;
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

int RunScorm(const std::filesystem::path& source, const std::filesystem::path& file,
             const std::filesystem::path& bundledFolder, bool force, std::ostream& out,
             std::ostream& faults)
{
    return RunFromSource(
        source, bundledFolder,
        [&](const GameLists& lists) {
            WriteScormPackage(file, lists, bundledFolder, force);
            return ShownPath(file) + ": записан пакет SCORM 1.2 для Moodle";
        },
        "Пакет не записан.", out, faults);
}
