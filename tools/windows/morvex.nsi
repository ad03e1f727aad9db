; The Windows installer of Morvex: German, for the current user without administrator
; rights, into %LOCALAPPDATA%\Programs\Morvex. It writes the program's folder, one entry
; "Morvex" in the user's Start menu and the uninstaller's registration in the list of
; installed apps, nothing else; the uninstaller takes exactly these away again.
;
; makensis -DVERSION=1.0 -DVERSION_VIER=1.0.0.0 -DQUELLE=folder -DDATEIEN=list.nsh
;          -DENTFERNEN=list.nsh -DSYMBOL=morvex.ico -DAUSGABE=setup.exe morvex.nsi
; QUELLE holds the files to install; DATEIEN and ENTFERNEN, written by tools/windows.sh,
; install and remove them by name, so the uninstaller deletes nothing it did not bring.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define NAME "Morvex"
!define HERSTELLER "Morvex-Entwickler"
!define REGISTRIERUNG "Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvex"

Name "${NAME}"
OutFile "${AUSGABE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION_VIER}"
VIFileVersion "${VERSION_VIER}"
VIAddVersionKey /LANG=1031 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "CompanyName" "${HERSTELLER}"
VIAddVersionKey /LANG=1031 "FileDescription" "${NAME} ${VERSION} installieren"
VIAddVersionKey /LANG=1031 "LegalCopyright" "Alle Rechte vorbehalten"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\morvex.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section "Morvex"
    SetOutPath "$INSTDIR"
    !include "${DATEIEN}"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"

    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\morvex.exe" "" "$INSTDIR\morvex.exe" 0 SW_SHOWNORMAL "" \
        "Das Brettspiel Brunic gegen den Computer"

    WriteRegStr HKCU "${REGISTRIERUNG}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${REGISTRIERUNG}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${REGISTRIERUNG}" "Publisher" "${HERSTELLER}"
    WriteRegStr HKCU "${REGISTRIERUNG}" "DisplayIcon" "$INSTDIR\morvex.exe,0"
    WriteRegStr HKCU "${REGISTRIERUNG}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${REGISTRIERUNG}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    WriteRegStr HKCU "${REGISTRIERUNG}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
    WriteRegDWORD HKCU "${REGISTRIERUNG}" "NoModify" 1
    WriteRegDWORD HKCU "${REGISTRIERUNG}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${REGISTRIERUNG}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    DeleteRegKey HKCU "${REGISTRIERUNG}"
    !include "${ENTFERNEN}"
    Delete "$INSTDIR\Deinstallieren.exe"
    RMDir "$INSTDIR"
SectionEnd
