; The Windows installer, bukvolaz-<version>-setup-x64.exe, made by packaging/windows/build.sh
; with Debian's makensis from the release folder that also goes into the zip:
;   makensis -INPUTCHARSET UTF8 -DVERSION=… -DSTAGE=<folder> -DFILES=<files.nsh>
;            -DICON=<bukvolaz.ico> -DOUTFILE=<installer> installer.nsi
; FILES, written by build.sh from the release folder, names every file it holds twice:
; in the macro InstallFiles (File, or InstallList for a word list) and in RemoveFiles.
;
; It installs for the current user alone, needing no administrator, into
; %LOCALAPPDATA%\Programs\Букволаз, with a Start-menu shortcut that starts the game in that
; folder, where it reads its lists, a second that opens the list tool's window, where a
; teacher's words become a game, and an uninstaller registered under "Apps & features".
; /S installs and uninstalls without a question.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define APP_NAME "Букволаз"
!define PUBLISHER "The Bukvolaz developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bukvolaz"
!define UNINSTALLER "uninstall.exe"
!define LISTS_NAME "${APP_NAME} — свои слова"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP_NAME}"
; An upgrade goes where the player put the game before.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP_NAME} ${VERSION}"

; The installer's own name and version, for Explorer's properties.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка игры ${APP_NAME}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 ${PUBLISHER}, MIT License"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Запустить ${APP_NAME}"
!define MUI_FINISHPAGE_RUN_FUNCTION StartGame
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; A word list is replaced only while it is the one this installer put there: a list the
; player has edited since (its time or size differs from those recorded at install) stays,
; unless the player, asked, wants it replaced. Silently, it stays.
; NAME is the file's name, ID a label-safe name for it.
!macro InstallList NAME ID
    StrCpy $0 "$INSTDIR\${NAME}"
    ${If} ${FileExists} $0
        Call ListAsInstalled
        Pop $1
        ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "List ${NAME}"
        ${If} $1 != $2
            MessageBox MB_YESNO|MB_ICONQUESTION "Список ${NAME} изменён после установки. Заменить его новым?$\n$\nНет — оставить ваш список." /SD IDNO IDYES install_${ID}
            Goto skip_${ID}
        ${EndIf}
    ${EndIf}
    install_${ID}:
    File "${STAGE}\${NAME}"
    Call ListAsInstalled
    Pop $1
    WriteRegStr HKCU "${UNINSTALL_KEY}" "List ${NAME}" $1
    skip_${ID}:
!macroend

; The time and size of the list $0, as one string.
Function ListAsInstalled
    ClearErrors
    GetFileTime $0 $3 $4
    FileOpen $5 $0 r
    FileSeek $5 0 END $6
    FileClose $5
    Push "$3:$4:$6"
FunctionEnd

!include "${FILES}"

Section
    SetOutPath "$INSTDIR"
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; The game reads its lists from the folder it starts in: the shortcut's working folder
    ; is the one SetOutPath set last.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\bukvolaz.exe" "" "$INSTDIR\bukvolaz.exe" 0
    ; The list tool carries no icon of its own: the game's stands for it.
    CreateShortcut "$SMPROGRAMS\${LISTS_NAME}.lnk" "$INSTDIR\bukvolaz-lists.exe" "" "$INSTDIR\bukvolaz.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bukvolaz.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function StartGame
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\bukvolaz.exe"'
FunctionEnd

; Removes what the installer put there and the folder, if nothing else is left in it.
Section "Uninstall"
    !insertmacro RemoveFiles
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR\licenses"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${APP_NAME}.lnk"
    Delete "$SMPROGRAMS\${LISTS_NAME}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
