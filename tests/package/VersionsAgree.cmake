# Checks that everything that states the game's version states the one of project(VERSION):
# the Debian changelog's latest entry, the AppStream metadata's latest release, the Windows
# version resource (RC: as built; without it, as apps/bukvolaz/bukvolaz.rc.in makes it), and, given a
# release folder (DIST), the name of every file in it.
# cmake -DVERSION=<version> -DSOURCE=<source folder> [-DRC=<bukvolaz.rc>] [-DDIST=<folder>] -P VersionsAgree.cmake
set(faults)
function(expect what found)
    if(NOT found STREQUAL VERSION)
        set(faults "${faults}\n  ${what} gives '${found}'" PARENT_SCOPE)
    endif()
endfunction()

# "bukvolaz (1.0.0-1) unstable; …": the upstream part, without epoch or revision.
file(STRINGS ${SOURCE}/debian/changelog entry LIMIT_COUNT 1)
string(REGEX REPLACE "^[^ ]+ \\(([0-9]+:)?([^)]+)-[^-)]+\\).*$" "\\2" debian "${entry}")
expect("debian/changelog" "${debian}")

file(READ ${SOURCE}/packaging/io.github.bukvolaz.Bukvolaz.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo}")
expect("the AppStream metadata's latest release" "${CMAKE_MATCH_1}")

if(RC)
    file(READ ${RC} rc)
else()
    # Made in memory: the script writes nothing into the folder it is run from.
    string(REPLACE "." ";" parts "${VERSION}")
    list(GET parts 0 PROJECT_VERSION_MAJOR)
    list(GET parts 1 PROJECT_VERSION_MINOR)
    list(GET parts 2 PROJECT_VERSION_PATCH)
    set(PROJECT_VERSION ${VERSION})
    file(READ ${SOURCE}/apps/bukvolaz/bukvolaz.rc.in template)
    string(CONFIGURE "${template}" rc @ONLY)
endif()
foreach(field FILEVERSION PRODUCTVERSION)
    string(REGEX MATCH "\n${field} ([0-9]+),([0-9]+),([0-9]+),0" _ "${rc}")
    expect("the Windows resource's ${field}" "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")
endforeach()
foreach(value FileVersion ProductVersion)
    string(REGEX MATCH "VALUE \"${value}\", \"([^\"]*)\"" _ "${rc}")
    expect("the Windows resource's ${value}" "${CMAKE_MATCH_1}")
endforeach()

if(DIST)
    file(GLOB released RELATIVE ${DIST} ${DIST}/bukvolaz*)
    foreach(name IN LISTS released)
        string(REGEX MATCH "^bukvolaz(-lists-|-|_)([0-9.]+)(-[0-9]+_amd64\\.deb|\\.tar\\.xz|\\.buildinfo|-windows-x64\\.zip|-setup-x64\\.exe|-web\\.zip|\\.html)$" _ "${name}")
        expect("the release file ${name}" "${CMAKE_MATCH_2}")
    endforeach()
endif()

if(faults)
    message(FATAL_ERROR "The version is ${VERSION}, but:${faults}")
endif()
message(STATUS "Every place gives the version ${VERSION}")
