# shellcheck shell=bash disable=SC2034,SC2154 # the caller's names, set and used there
# The installed game's places and its uninstall entry, as Windows names them in the current
# Wine prefix: sourced by installer-test.sh and upgrade-test.sh once the prefix is made,
# after playing.sh, with $here and $work set.
# The folders as Windows names them, and as they lie in the prefix.
user_dir=$("$here/wine.sh" cmd /c 'echo %USERPROFILE%' | tr -d '\r')
folder="$user_dir\\AppData\\Local\\Programs\\Букволаз"
start_menu="$user_dir\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs"
shortcut="$start_menu\\Букволаз.lnk"
lists_shortcut="$start_menu\\Букволаз — свои слова.lnk"
unix_path() { "$here/wine.sh" winepath -u "$1" | tr -d '\r'; }
installed=$(unix_path "$folder")
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bukvolaz'
# The key's values as name=value lines, from the registry's own export (UTF-16), with the
# export's quotes and escapes taken off the names and the strings.
registered() {
    "$here/wine.sh" reg export "$key" "$work/key.reg" /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r' |
        sed -n 's/^"\([^"]*\)"="\(.*\)"$/\1=\2/p; s/^"\([^"]*\)"=\([a-z]*:.*\)$/\1=\2/p' |
        sed 's/\\"/"/g; s/\\\\/\\/g'
}
install_silently() { # <installer>
    "$here/wine.sh" "$1" /S
    "$here/wine.sh" wineserver --wait
}
