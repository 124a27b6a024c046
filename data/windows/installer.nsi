; The Windows installer: the folder of the zip into Program Files, a Start
; menu entry, .TIL files opening in Orvale, and an uninstaller that takes
; all of it away again. Made by the windows_packages target
; (data/windows/CMakeLists.txt), which defines VERSION, FILE_VERSION,
; SOURCE (the folder), ICON and OUTFILE.
;
;   setup.exe /S [/D=C:\Some\Folder]     installs without asking
;   uninstall.exe /S                      removes without asking
;
; A 64-bit program goes into the 64-bit Program Files and registry; an x86
; installer would be sent to the 32-bit ones (and under a 64-bit Wine
; installs nothing at all).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define PRODUCT "Orvale"
!define PROG_ID "Orvale.TileSet"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvale"
!define CLASSES "Software\Classes"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
LicenseData "${SOURCE}\LICENSE.txt"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${FILE_VERSION}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} installer"
VIAddVersionKey "CompanyName" "The Orvale developers"
VIAddVersionKey "LegalCopyright" "GNU General Public License, version 3 or later"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!include "LogicLib.nsh"
!include "x64.nsh"

; The files the folder holds, named one by one so the uninstaller removes
; exactly these and never a file of the user's that was put beside them.
!macro OrvaleFiles DO
  !insertmacro ${DO} "orvale.exe"
  !insertmacro ${DO} "zanstats.exe"
  !insertmacro ${DO} "tilset.exe"
  !insertmacro ${DO} "orvale.hlp"
  !insertmacro ${DO} "SAMPLE.TIL"
  !insertmacro ${DO} "SAMPLE.PCX"
  !insertmacro ${DO} "zanstats"
  !insertmacro ${DO} "zanstats.txt"
  !insertmacro ${DO} "README.txt"
  !insertmacro ${DO} "LICENSE.txt"
  !insertmacro ${DO} "THIRD_PARTY.txt"
!macroend
!macro InstallFile NAME
  File "${SOURCE}\${NAME}"
!macroend
!macro RemoveFile NAME
  Delete "$INSTDIR\${NAME}"
!macroend

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} needs a 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Orvale"
  SetOutPath "$INSTDIR"
  !insertmacro OrvaleFiles InstallFile
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The Start menu entry starts in the user's documents, where their own
  ; tile sets belong (Program Files is not theirs to write).
  SetOutPath "$DOCUMENTS"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\orvale.exe" "" "$INSTDIR\orvale.exe" 0
  SetOutPath "$INSTDIR"

  ; .TIL files open in Orvale. The extension is only taken over when no
  ; other program has it; Orvale is offered under "Open with" either way.
  WriteRegStr HKLM "${CLASSES}\${PROG_ID}" "" "Orvale tile set"
  WriteRegStr HKLM "${CLASSES}\${PROG_ID}\DefaultIcon" "" "$INSTDIR\orvale.exe,0"
  WriteRegStr HKLM "${CLASSES}\${PROG_ID}\shell\open\command" "" '"$INSTDIR\orvale.exe" "%1"'
  WriteRegStr HKLM "${CLASSES}\.til\OpenWithProgids" "${PROG_ID}" ""
  ReadRegStr $0 HKLM "${CLASSES}\.til" ""
  ${If} $0 == ""
    WriteRegStr HKLM "${CLASSES}\.til" "" "${PROG_ID}"
  ${EndIf}
  ; SHCNE_ASSOCCHANGED: Explorer shows the new icons and verbs at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; Settings > Apps lists it, with its size, and can remove it.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Orvale developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvale.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  !insertmacro OrvaleFiles RemoveFile
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: whatever the user saved here stays.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  DeleteRegKey HKLM "${CLASSES}\${PROG_ID}"
  DeleteRegValue HKLM "${CLASSES}\.til\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey /ifempty HKLM "${CLASSES}\.til\OpenWithProgids"
  ReadRegStr $0 HKLM "${CLASSES}\.til" ""
  ${If} $0 == "${PROG_ID}"
    DeleteRegValue HKLM "${CLASSES}\.til" ""
  ${EndIf}
  DeleteRegKey /ifempty HKLM "${CLASSES}\.til"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
