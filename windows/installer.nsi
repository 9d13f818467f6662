; The Windows installer of the Тирель-12 programming software.
;   makensis -DVERSION=1.1 -DSTAGE=<folder with the program and its DLLs> -DOUTFILE=<setup.exe> installer.nsi
; Silent install and uninstall for fleets: setup.exe /S, Uninstall.exe /S.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "x64.nsh"

Name "Тирель-12"
OutFile "${OUTFILE}"
; The radio of the program's own icon, on the installer and the uninstaller too.
Icon "${__FILEDIR__}\..\packaging\icons\tirel12.ico"
UninstallIcon "${__FILEDIR__}\..\packaging\icons\tirel12.ico"
InstallDir "$PROGRAMFILES64\Tirel12"
InstallDirRegKey HKLM "Software\Tirel12" "InstallDir"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "Тирель-12"
VIAddVersionKey /LANG=1049 "FileDescription" "Программирование радиостанций Тирель-12"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "Тирель-12"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tirel12"
; The working folder is the user's own: the program folder is not writable. Started in its own
; folder (the Start menu entry), the program takes Documents\Тирель-12; a double-clicked set
; names it.
!define WORKDIR_ARGS '--workdir "~\Documents\Тирель-12"'

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Program"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Тирель-12"
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\Тирель-12\Тирель-12.lnk" "$INSTDIR\tirel12.exe"
  CreateShortCut "$SMPROGRAMS\Тирель-12\Справка.lnk" "$INSTDIR\Tirel12.html"
  CreateShortCut "$SMPROGRAMS\Тирель-12\Удалить Тирель-12.lnk" "$INSTDIR\Uninstall.exe"

  ; *.t12: a double click opens the set; a running copy takes it over.
  WriteRegStr HKLM "Software\Classes\.t12" "" "Tirel12.ParameterSet"
  WriteRegStr HKLM "Software\Classes\Tirel12.ParameterSet" "" "Набор параметров Тирель-12"
  WriteRegStr HKLM "Software\Classes\Tirel12.ParameterSet\DefaultIcon" "" "$INSTDIR\tirel12.exe,0"
  WriteRegStr HKLM "Software\Classes\Tirel12.ParameterSet\shell\open\command" "" \
    '"$INSTDIR\tirel12.exe" ${WORKDIR_ARGS} "%1"'

  WriteRegStr HKLM "Software\Tirel12" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Тирель-12"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tirel12.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there and nothing else: the users' working folders, their
; sets and config.ini stay.
Section "Uninstall"
  !include "${FILELIST}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Тирель-12\Тирель-12.lnk"
  Delete "$SMPROGRAMS\Тирель-12\Справка.lnk"
  Delete "$SMPROGRAMS\Тирель-12\Удалить Тирель-12.lnk"
  RMDir "$SMPROGRAMS\Тирель-12"
  ReadRegStr $0 HKLM "Software\Classes\.t12" ""
  StrCmp $0 "Tirel12.ParameterSet" 0 +2
    DeleteRegKey HKLM "Software\Classes\.t12"
  DeleteRegKey HKLM "Software\Classes\Tirel12.ParameterSet"
  DeleteRegKey HKLM "Software\Tirel12"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
