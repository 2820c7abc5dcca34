; The Windows installer: per user, no administrator rights, a Start-menu
; entry "Quarvo", and an uninstaller that removes exactly what was installed.
; Silent with /S (installer and uninstaller alike).
;   makensis -DVERSION=5.34 -DSTAGE=<folder of the portable program>
;            -DFILES=<install list> -DREMOVE=<remove list> -DOUTFILE=<installer> quarvo.nsi
; The two lists are written by scripts/windows-package.sh from the folder.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

Name "Quarvo"
Caption "Quarvo ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Quarvo"
InstallDirRegKey HKCU "Software\Quarvo\Installer" "InstallDir"
Icon "${STAGE}\quarvo.ico"
UninstallIcon "${STAGE}\quarvo.ico"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarvo"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Quarvo"
VIAddVersionKey "FileDescription" "Quarvo ${VERSION} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Quarvo"
    SetShellVarContext current
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\Uninstall Quarvo.exe"
    CreateShortcut "$SMPROGRAMS\Quarvo.lnk" "$INSTDIR\quarvo.exe" "" "$INSTDIR\quarvo.exe" 0
    WriteRegStr HKCU "Software\Quarvo\Installer" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quarvo"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quarvo"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quarvo.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall Quarvo.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall Quarvo.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only the files the installer put there, then the folders if they are empty:
; whatever else the installer's folder holds (a palette, a log) stays.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Quarvo.lnk"
    !include "${REMOVE}"
    Delete "$INSTDIR\Uninstall Quarvo.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Quarvo\Installer"
SectionEnd
