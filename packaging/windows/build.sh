#!/bin/bash
# Makes the Windows release, dist/bukvolaz-<version>-windows-x64.zip, on Debian 12 from
# Debian's own parts: the MinGW-w64 cross compiler and a static Qt cross-built from
# Debian's qt6-base source, the same version as the host's Qt tools. The static Qt is
# built once and kept under ~/.cache/bukvolaz, keyed by its version and options.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
here=$root/packaging/windows
work=$root/build/windows
mkdir -p "$work"

# --- The cross tools -------------------------------------------------------------------
# The host's Qt tools (moc, rcc, uic) come with the native build's packages; Qt's source
# comes through dpkg-dev; icoutils makes the program's Windows icon.
tools/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev icoutils zip nsis

# --- A static Qt for Windows, built once -----------------------------------------------
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# Qt's own examples and tests are not built, nor the modules and features that neither
# program nor their tests use: no network, SQL, XML, printing, OpenGL or Vulkan; no image
# formats beyond PNG and XPM (Qt's styles draw their own pixmaps from XPM), since the
# window's icon comes as raw pixels; no Markdown, ODF or PDF writing; and none of the
# widgets and dialogs the two windows never show. With OpenGL off, dynamicgl must go too or
# the Windows platform plugin does not compile, and direct2d would only add a second
# platform plugin. Without direct2d, Qt Gui leaves out the DirectWrite font database that
# the plugin still asks for when directwrite3 is on: fonts come through GDI, which also
# draws "MS Sans Serif" best. FreeType stays: Qt's offscreen platform, on which the tests
# run, reads its fonts through it. Debian's source drops the Wintab headers, hence no
# tablet events. A relocatable Qt finds its files from the program's place instead of a
# prefix written into QtCore, so the cache's path under the user's home never reaches the
# program. Each function and datum gets a section of its own, so that the programs' linker
# leaves out whatever of Qt they do not reach.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_opengl=OFF
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_undostack=OFF
    -DFEATURE_undogroup=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_relocatable=ON
)
qt_sections="-ffunction-sections -fdata-sections"
# How the build's time is set is part of the key: it changes what Qt's build writes.
qt_epoch="SOURCE_DATE_EPOCH=the date of the source's debian/changelog entry"
qt_key=$(printf '%s\n' "${qt_options[@]}" "$qt_sections" "$qt_epoch" | cat - "$here/mingw-w64-x86_64.cmake" | sha256sum | cut -c1-12)
# What the key stands for, beside the toolchain file, for a release's buildinfo to record.
printf '%s\n' "${qt_options[@]}" "$qt_sections" "$qt_epoch" >"$work/static-qt-options.txt"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/bukvolaz
qt_prefix=$cache/qt-${qt_version}-mingw64-static-$qt_key

if [ ! -f "$qt_prefix/.complete" ]; then
    # Debian's source of the host's qt6-base, through a source list of our own so that
    # the system's package lists are left alone.
    apt_dir=$work/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
    # The machine's own archives, as its apt configuration names them (a packager's
    # mirror included), each turned from binary into source entries: one-line lists'
    # "deb" lines and deb822 stanzas of Types "deb". No host is written here.
    rm -f "$apt_dir/parts/"*
    : >"$apt_dir/sources.list"
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >>"$apt_dir/sources.list"
    done
    for stanzas in /etc/apt/sources.list.d/*.sources; do
        [ -f "$stanzas" ] || continue
        awk -v RS= '{
            n = split($0, line, "\n"); binary = 0
            for (i = 1; i <= n; i++)
                if (tolower(line[i]) ~ /^types:/ && (" " substr(line[i], 7) " ") ~ /[[:space:]]deb[[:space:]]/) {
                    line[i] = "Types: deb-src"; binary = 1
                }
            if (binary) { for (i = 1; i <= n; i++) print line[i]; print "" }
        }' "$stanzas" >"$apt_dir/parts/$(basename "$stanzas")"
    done
    if [ ! -s "$apt_dir/sources.list" ] && ! grep -qs '^Types: deb-src' "$apt_dir/parts/"*; then
        echo "No Debian archive in /etc/apt/sources.list or sources.list.d: cannot fetch Qt's source" >&2
        exit 1
    fi
    apt_own=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/parts"
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache")
    qt_source=$work/qt-source
    if [ ! -f "$qt_source/.complete-$qt_version" ]; then
        rm -rf "$qt_source" && mkdir -p "$qt_source"
        apt-get "${apt_own[@]}" update -q
        (cd "$qt_source" && apt-get "${apt_own[@]}" source -q "qt6-base=$qt_version")
        touch "$qt_source/.complete-$qt_version"
    fi
    qt_tree=$(find "$qt_source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')

    qt_build=$work/qt-build
    rm -rf "$qt_build" "$qt_prefix"
    start=$(date +%s)
    # Source and build folders are written into the objects under fixed names, so that Qt
    # builds the same wherever its source was unpacked.
    qt_path_map="-ffile-prefix-map=$qt_tree=/qt6-base -ffile-prefix-map=$qt_build=/qt-build"
    # Built on all the machine's cores. The time of the build is the source's own, from its changelog: without one, CMake writes the
    # hour of configuring into the gzip header of Qt's packed MIME database, and so into
    # every program; with the caller's (release.sh gives its commit's), the time of whichever
    # commit happened to build the cache would go into every later release made with it.
    qt_time=$(dpkg-parsechangelog -l "$qt_tree/debian/changelog" -STimestamp)
    env SOURCE_DATE_EPOCH="$qt_time" cmake -S "$qt_tree" -B "$qt_build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DCMAKE_C_FLAGS="$qt_sections $qt_path_map" -DCMAKE_CXX_FLAGS="$qt_sections $qt_path_map" \
        "${qt_options[@]}"
    env SOURCE_DATE_EPOCH="$qt_time" cmake --build "$qt_build" -j "$(nproc)"
    cmake --install "$qt_build"
    # Its licences go with every program linked against it: Qt's own, and Debian's
    # record of Qt and all the code it bundles.
    mkdir -p "$qt_prefix/licenses"
    cp "$qt_tree/LICENSES/LGPL-3.0-only.txt" "$qt_tree/LICENSES/GPL-3.0-only.txt" "$qt_prefix/licenses/"
    cp "$qt_tree/debian/copyright" "$qt_prefix/licenses/qt6-base-copyright.txt"
    # Marked only when whole, so that an interrupted build is never taken for a cache.
    touch "$qt_prefix/.complete"
    echo "Static Qt for Windows built in $(($(date +%s) - start)) s: $qt_prefix"
fi

# --- The game, the list tool and the test programs ---------------------------------------
# Linked with -static, the programs need only Windows' own DLLs. The tests run under Wine
# (tests/windows/test.sh) through CTest's emulator; a release (--release) builds only the
# programs. Folders are written into the objects under fixed names, and the linker leaves
# out the time, so that the programs are the same wherever and whenever they are built.
# The time written into what is built (rcc's resources, the release's files) is the
# commit's, unless the caller gives one.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
targets=(all)
[ "${1:-}" = --release ] && targets=(bukvolaz bukvolaz-lists)
game_build=$work/game
# A build made against another Qt, or with the toolchain file elsewhere, starts afresh:
# CMake would keep finding the old ones.
{ grep -qx "CMAKE_PREFIX_PATH:[A-Z]*=$qt_prefix" "$game_build/CMakeCache.txt" &&
    grep -qx "CMAKE_TOOLCHAIN_FILE:[A-Z]*=$here/mingw-w64-x86_64.cmake" "$game_build/CMakeCache.txt"; } 2>/dev/null ||
    rm -rf "$game_build"
# Qt's own texts in Russian, the game's language, come built in from the host's Qt
# translations, the same version: there is no Qt installation beside the program.
cmake -S . -B "$game_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$root=. -ffile-prefix-map=$qt_prefix=/qt" \
    -DCMAKE_EXE_LINKER_FLAGS="-static -Wl,--no-insert-timestamp -Wl,--gc-sections" \
    -DBUKVOLAZ_QT_TRANSLATIONS=/usr/share/qt6/translations/qtbase_ru.qm \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/windows/wine.sh" \
    -DBUKVOLAZ_WINDOWS_DIST="$work/dist"
cmake --build "$game_build" -j "$(nproc)" --target "${targets[@]}"

# --- The release folder ----------------------------------------------------------------
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$game_build/CMakeCache.txt")
name=bukvolaz-$version-windows-x64
stage=$work/dist/$name
rm -rf "$work/dist" && mkdir -p "$stage/licenses"
x86_64-w64-mingw32-strip -o "$stage/bukvolaz.exe" "$game_build/bukvolaz.exe"
x86_64-w64-mingw32-strip -o "$stage/bukvolaz-lists.exe" "$game_build/bukvolaz-lists.exe"
cp data/[0-9]*.txt "$stage/"
# The page template beside the lists, from which the list tool writes a teacher's page.
tools/build-web.sh --template "$stage/bukvolaz-page-template.html"
# A note for players in Windows' own terms: UTF-8 with a byte-order mark, CR LF.
{ printf '\357\273\277' && sed "s/@QT_VERSION@/$qt_version/; s/\$/\r/" "$here/readme-ru.txt"; } >"$stage/ПРОЧТИ.txt"
# The game's licence, the lists' licences, and those of what is linked into the programs:
# Qt with the code it bundles, Qt's translations, and the MinGW-w64 runtime.
cp LICENSE "$stage/licenses/LICENSE.txt"
cp data/LICENSE-*.txt "$qt_prefix"/licenses/* "$stage/licenses/"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/mingw-w64-copyright.txt"
cp /usr/share/doc/qt6-translations-l10n/copyright "$stage/licenses/qt6-translations-copyright.txt"
# Every file's time is the release's and its mode a fixed one, whatever the clock, the
# umask and the time zone of the machine that makes it.
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
chmod 755 "$stage"/*.exe
find "$stage" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +

# dist/ keeps the Windows files of this version alone.
mkdir -p dist
rm -f dist/bukvolaz-*-windows-x64.zip dist/bukvolaz-*-setup-x64.exe

# --- The zip -------------------------------------------------------------------------------
# Names stored as UTF-8 and flagged so, for Windows' own zip folders; in a fixed order; no
# owners or extra times, and the DOS times in UTC. zip flags the names only where it can
# switch to the locale en_US.UTF-8, whatever the caller's: it gets one of its own, so that
# the zip does not depend on which locales the machine has generated.
locales=$work/locales
rm -rf "$locales" && mkdir -p "$locales"
localedef -i en_US -f UTF-8 "$locales/en_US.UTF-8"
(cd "$work/dist" && find "$name" | LC_ALL=C sort | LOCPATH=$locales TZ=UTC zip -q -X -UN=UTF8 -@ "$root/dist/$name.zip")
echo "Made dist/$name.zip ($(du -k "dist/$name.zip" | cut -f1) KiB)"

# --- The installer -------------------------------------------------------------------------
# installer.nsi installs what the release folder holds, as installer-files.sh names it.
# makensis reads the files' names in the caller's locale, and fails in one that is not UTF-8.
installer=bukvolaz-$version-setup-x64.exe
files=$work/files.nsh
"$here/installer-files.sh" "$stage" >"$files"
LC_ALL=C.UTF-8 makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
    -DICON="$game_build/apps/bukvolaz/bukvolaz.ico" -DOUTFILE="$root/dist/$installer" "$here/installer.nsi"
echo "Made dist/$installer ($(du -k "dist/$installer" | cut -f1) KiB)"
