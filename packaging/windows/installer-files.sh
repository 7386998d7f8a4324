#!/bin/bash
# Writes the installer's list of files, for installer.nsi, from a release folder: the macro
# InstallFiles puts each file in place (a word list through InstallList, which keeps a list
# the player has edited), and RemoveFiles takes each away again.
# Usage: installer-files.sh <release folder> >files.nsh
set -euo pipefail
cd "$1"

windows_path() { echo "${1//\//\\}"; }

echo '!macro InstallFiles'
# The release folder first, then each folder in it; in a fixed order.
while read -r dir; do
    echo "    SetOutPath \"\$INSTDIR${dir:+\\$(windows_path "$dir")}\""
    while read -r file; do
        path=${dir:+$dir/}$file
        if [[ -z $dir && $file =~ ^[0-9]+\.txt$ ]]; then
            echo "    !insertmacro InstallList \"$file\" list_${file%.txt}"
        else
            echo "    File \"\${STAGE}\\$(windows_path "$path")\""
        fi
    done < <(find "./$dir" -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort)
done < <(find . -type d -printf '%P\n' | LC_ALL=C sort)
echo '!macroend'

echo '!macro RemoveFiles'
while read -r path; do
    echo "    Delete \"\$INSTDIR\\$(windows_path "$path")\""
done < <(find . -type f -printf '%P\n' | LC_ALL=C sort)
echo '!macroend'
