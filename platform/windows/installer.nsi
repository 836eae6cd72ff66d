; SPDX-FileCopyrightText: 2026 The Klevunya developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: for the current user, no administrator rights, in Russian on a
; Russian system and in English elsewhere; /S installs silently, /D=FOLDER picks the folder.
; Installing again upgrades the registered copy in its folder; installing into another folder
; first removes the registered copy. Neither the installer nor the uninstaller touches a file
; while the game is open.
;
; Exit codes: 0 done; 1 cancelled by the player; 2 stopped on an error (a file that cannot be
; written, an earlier copy that cannot be removed); 3 the game is open (silently, or the player
; gave up waiting for it to close); 4 Windows is older than the game needs. The uninstaller
; run from its folder hands over to a copy of itself in the temporary folder and ends at once
; with 0; run in place with _?=FOLDER it ends with the codes above.
;
; Defines from the build: VERSION, VERSION4, APP_ID, RUNNING_MUTEX, HOMEPAGE, EXE, ICON,
; WIZARD_BITMAP, WIZARD_BITMAP_2X, FONT_LICENCE, GAME_LICENCE, NOTICES, OUTFILE.

Unicode true
; 64-bit stubs: the game is 64-bit anyway, and they also run where no 32-bit layer is.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WinVer.nsh"

!define PRODUCT "Клевуня"
!define PRODUCT_LATIN "Klevunya"
!define COMPANY "The Klevunya developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define SETTINGS_KEY "Software\${APP_ID}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; Qt 6 runs on Windows 10 version 1809 and later.
!define OLDEST_BUILD 17763
!define EXIT_ERROR 2
!define EXIT_GAME_OPEN 3
!define EXIT_OLD_WINDOWS 4

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT_LATIN}"
; An upgrade goes where the registered copy is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow
BrandingText "${PRODUCT} ${VERSION}"
; A file that cannot be written stops the install: skipping it would leave a mix of versions.
AllowSkipFiles off
; The files keep no date from the build machine, so that two builds of one commit give the same
; installer; installed, they carry the time of the install.
SetDateSave off

; What the installer tells Windows: sharp at any display scale, laid out once at the scale the
; display has when it opens (its pages cannot lay themselves out anew when moved to another
; monitor), and made for the Windows versions the game runs on, so that Windows reports its
; true version to the check in .onInit.
ManifestDPIAware true
ManifestDPIAwareness "System"
ManifestSupportedOS {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}

Caption "$(SetupCaption)"
UninstallCaption "$(UninstallCaption)"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "$(AbortWarning)"

!define MUI_PAGE_CUSTOMFUNCTION_PRE WelcomePre
!define MUI_WELCOMEPAGE_TITLE "$(WelcomeTitle)"
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME

; The game's licence and where its source is, which the GPL asks to tell whoever gets the
; program. Nothing to accept: the GPL sets terms for copying and changing it, not for use.
!define MUI_PAGE_HEADER_TEXT "$(LicenceTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(LicenceSubtitle)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(LicenceTop)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${GAME_LICENCE}"

!define MUI_PAGE_HEADER_SUBTEXT "$(DirectorySubtitle)"
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(DirectoryText)"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY

!define MUI_PAGE_HEADER_SUBTEXT "$(InstallingSubtitle)"
!insertmacro MUI_PAGE_INSTFILES

!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\klevunya.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(FinishRun)"
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_HEADER_TEXT "$(UninstallCaption)"
!define MUI_PAGE_HEADER_SUBTEXT "$(ConfirmSubtitle)"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(ConfirmText)"
!insertmacro MUI_UNPAGE_CONFIRM

!define MUI_PAGE_HEADER_SUBTEXT "$(UninstallingSubtitle)"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$(UninstalledSubtitle)"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "$(UninstallAbortedSubtitle)"
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one used where the system's is not on the list.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

; Every text that names the game, and the Russian ones that read awkwardly as they come: the
; stock Russian texts put the name in the nominative where Russian declines it ("установки
; Клевуни", "запустить Клевуню").
LangString SetupCaption ${LANG_ENGLISH} "${PRODUCT} Setup"
LangString SetupCaption ${LANG_RUSSIAN} "Установка Клевуни"
LangString UninstallCaption ${LANG_ENGLISH} "Uninstall ${PRODUCT}"
LangString UninstallCaption ${LANG_RUSSIAN} "Удаление Клевуни"
LangString AbortWarning ${LANG_ENGLISH} "Are you sure you want to quit ${PRODUCT} Setup?"
LangString AbortWarning ${LANG_RUSSIAN} "Вы действительно хотите прервать установку Клевуни?"
LangString WelcomeTitle ${LANG_ENGLISH} "Welcome to the ${PRODUCT} Setup Wizard"
LangString WelcomeTitle ${LANG_RUSSIAN} "Вас приветствует мастер установки Клевуни"
LangString WelcomeText ${LANG_ENGLISH} "This wizard installs ${PRODUCT}, a small fishing game, on your computer.$\r$\n$\r$\nIf the game is open, close it first: it cannot be updated while it runs.$\r$\n$\r$\nClick Next to continue."
LangString WelcomeText ${LANG_RUSSIAN} "Мастер установит на ваш компьютер Клевуню — небольшую игру про рыбалку.$\r$\n$\r$\nЕсли игра открыта, сначала закройте её: пока она запущена, обновить её нельзя.$\r$\n$\r$\nНажмите кнопку «Далее», чтобы продолжить."
LangString LicenceTitle ${LANG_ENGLISH} "Licence and source code"
LangString LicenceTitle ${LANG_RUSSIAN} "Лицензия и исходный код"
LangString LicenceSubtitle ${LANG_ENGLISH} "${PRODUCT} is free software."
LangString LicenceSubtitle ${LANG_RUSSIAN} "Клевуня — свободная программа."
LangString LicenceTop ${LANG_ENGLISH} "${PRODUCT} is under the GNU General Public License, version 3 or later:"
LangString LicenceTop ${LANG_RUSSIAN} "Клевуня распространяется по лицензии GNU GPL версии 3 или более поздней:"
LangString LicenceBottom ${LANG_ENGLISH} "There is nothing to accept: the licence sets the terms for copying and changing the game. Its source code, and that of the Qt it is built with, lies beside this installer in the same release folder."
LangString LicenceBottom ${LANG_RUSSIAN} "Принимать ничего не нужно: лицензия задаёт условия копирования и изменения игры. Её исходный код и исходный код Qt, с которым она собрана, лежат рядом с этим установщиком, в той же папке выпуска."
LangString DirectorySubtitle ${LANG_ENGLISH} "Choose the folder in which to install ${PRODUCT}."
LangString DirectorySubtitle ${LANG_RUSSIAN} "Выберите папку для установки Клевуни."
LangString DirectoryText ${LANG_ENGLISH} "Setup will install ${PRODUCT} in the following folder. To install in a different folder, click Browse and select another folder. Click Install to start the installation."
LangString DirectoryText ${LANG_RUSSIAN} "Клевуня будет установлена в эту папку. Другую папку можно выбрать кнопкой «Обзор». Чтобы начать установку, нажмите «Установить»."
LangString ^DirBrowseText ${LANG_RUSSIAN} "Выберите папку для установки Клевуни:"
LangString ^BrowseBtn ${LANG_RUSSIAN} "О&бзор..."
LangString InstallingSubtitle ${LANG_ENGLISH} "Please wait while ${PRODUCT} is being installed."
LangString InstallingSubtitle ${LANG_RUSSIAN} "Подождите, идёт копирование файлов Клевуни…"
LangString FinishTitle ${LANG_ENGLISH} "Completing the ${PRODUCT} Setup Wizard"
LangString FinishTitle ${LANG_RUSSIAN} "Завершение работы мастера установки Клевуни"
LangString FinishText ${LANG_ENGLISH} "${PRODUCT} has been installed on your computer.$\r$\n$\r$\nClick Finish to close Setup."
LangString FinishText ${LANG_RUSSIAN} "Клевуня установлена на ваш компьютер.$\r$\n$\r$\nНажмите кнопку «Готово», чтобы закрыть мастер установки."
LangString FinishRun ${LANG_ENGLISH} "&Run ${PRODUCT}"
LangString FinishRun ${LANG_RUSSIAN} "&Запустить Клевуню"
LangString ^FileError_NoIgnore ${LANG_RUSSIAN} "Не удаётся записать файл:$\r$\n$\r$\n$0$\r$\n$\r$\nЗакройте программы, которые могут его занимать, и повторите попытку или отмените установку."
LangString ConfirmSubtitle ${LANG_ENGLISH} "The game and its shortcut will be removed from this computer."
LangString ConfirmSubtitle ${LANG_RUSSIAN} "Игра и её ярлык будут удалены с этого компьютера."
LangString ConfirmText ${LANG_ENGLISH} "${PRODUCT} will be uninstalled from the following folder. Click Uninstall to start the uninstallation."
LangString ConfirmText ${LANG_RUSSIAN} "Клевуня будет удалена из указанной папки. Чтобы начать удаление, нажмите кнопку «Удалить»."
LangString UninstallingSubtitle ${LANG_ENGLISH} "Please wait while ${PRODUCT} is being uninstalled."
LangString UninstallingSubtitle ${LANG_RUSSIAN} "Подождите, идёт удаление файлов Клевуни…"
LangString UninstalledSubtitle ${LANG_ENGLISH} "${PRODUCT} has been removed from your computer."
LangString UninstalledSubtitle ${LANG_RUSSIAN} "Клевуня удалена с вашего компьютера."
LangString UninstallAbortedSubtitle ${LANG_ENGLISH} "Uninstall was not completed successfully."
LangString UninstallAbortedSubtitle ${LANG_RUSSIAN} "Удаление выполнено не полностью."
LangString GameOpen ${LANG_ENGLISH} "${PRODUCT} is open. Close the game and try again."
LangString GameOpen ${LANG_RUSSIAN} "Клевуня сейчас открыта. Закройте игру и повторите попытку."
LangString OldWindows ${LANG_ENGLISH} "${PRODUCT} needs Windows 10 version 1809 or later, so it cannot be installed on this computer."
LangString OldWindows ${LANG_RUSSIAN} "Клевуне нужна Windows 10 версии 1809 или новее, поэтому установить её на этот компьютер нельзя."
LangString OldCopyStays ${LANG_ENGLISH} "The earlier copy of ${PRODUCT} in $R0 could not be removed. Nothing has been installed."
LangString OldCopyStays ${LANG_RUSSIAN} "Не удалось удалить прежнюю копию Клевуни из папки $R0. Ничего не установлено."
LangString ShortcutDescription ${LANG_ENGLISH} "Catch fish, buy worms and salt, and dry vobla"
LangString ShortcutDescription ${LANG_RUSSIAN} "Ловите рыбу, покупайте червей и соль, сушите воблу"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
!macro VERSION_BLOCK LANG NAME DESCRIPTION
    VIAddVersionKey /LANG=${LANG} "ProductName" "${NAME}"
    VIAddVersionKey /LANG=${LANG} "FileDescription" "${DESCRIPTION}"
    VIAddVersionKey /LANG=${LANG} "CompanyName" "${COMPANY}"
    VIAddVersionKey /LANG=${LANG} "ProductVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANG} "FileVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANG} "LegalCopyright" "© ${COMPANY}, GPL-3.0-or-later"
!macroend
!insertmacro VERSION_BLOCK ${LANG_RUSSIAN} "${PRODUCT}" "Установка Клевуни ${VERSION}"
!insertmacro VERSION_BLOCK ${LANG_ENGLISH} "${PRODUCT_LATIN}" "${PRODUCT_LATIN} ${VERSION} Setup"

; The files of a copy, the same for the installer, the uninstaller and the removal of an
; earlier copy.
!macro DELETE_FILES DIR
    Delete "${DIR}\klevunya.exe"
    Delete "${DIR}\LiberationSans-LICENSE.txt"
    Delete "${DIR}\LICENSE.txt"
    Delete "${DIR}\THIRD-PARTY-NOTICES.txt"
    Delete "${DIR}\uninstall.exe"
!macroend

; Functions needed by both the installer and the uninstaller, defined once for each.
!macro SHARED_FUNCTIONS UN
    ; Pushes 1 once no copy of the game runs, 0 if one still does: the player gave up waiting,
    ; or nobody can be asked. A running game holds a mutex of this name (platform/windows).
    Function ${UN}WaitForGameClosed
        Push $0
        Push $1
        ${Do}
            System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p.r0 ?e'
            Pop $1
            ; Access denied means it exists too: held by a copy that another account of this
            ; session started.
            ${If} $0 P= 0
            ${AndIf} $1 <> 5
                StrCpy $0 1
                ${Break}
            ${EndIf}
            ${If} $0 P<> 0
                System::Call 'kernel32::CloseHandle(p r0)'
            ${EndIf}
            StrCpy $0 0
            ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(GameOpen)" /SD IDCANCEL IDRETRY`
                ${Break}
            ${EndIf}
        ${Loop}
        Pop $1
        Exch $0
    FunctionEnd

    ; Takes DIR and then TOP from the stack, TOP being the outermost folder an install made
    ; above the copy in DIR, or "". Removes the folders from DIR's parent up to TOP while they
    ; are empty; never one with anything left in it.
    Function ${UN}RemoveCreatedFolders
        Exch $0 ; the outermost created folder
        Exch
        Exch $1 ; the copy's folder
        Push $2
        Push $3
        StrLen $2 "$0\"
        StrCpy $3 "$1" $2
        ${If} $0 != ""
        ${AndIf} $3 == "$0\"
            ${GetParent} "$1" $1
            ${Do}
                ClearErrors
                RMDir "$1"
                ${IfThen} ${Errors} ${|} ${Break} ${|}
                ${IfThen} $1 == $0 ${|} ${Break} ${|}
                ${GetParent} "$1" $1
            ${Loop}
        ${EndIf}
        Pop $3
        Pop $2
        Pop $1
        Pop $0
    FunctionEnd
!macroend
!insertmacro SHARED_FUNCTIONS ""
!insertmacro SHARED_FUNCTIONS "un."

Function .onInit
    ${IfNot} ${AtLeastWin10}
    ${OrIfNot} ${AtLeastBuild} ${OLDEST_BUILD}
        MessageBox MB_OK|MB_ICONSTOP "$(OldWindows)" /SD IDOK
        SetErrorLevel ${EXIT_OLD_WINDOWS}
        Quit
    ${EndIf}
FunctionEnd

; At 150 % and more the double-size picture, so that the pages do not blow up the small one.
Function WelcomePre
    System::Call 'user32::GetDpiForSystem() i.r0'
    ${If} $0 >= 144
        File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${WIZARD_BITMAP_2X}"
    ${EndIf}
FunctionEnd

; Install asks here, while the player can still go back, rather than midway.
Function DirectoryLeave
    Call WaitForGameClosed
    Pop $0
    ${IfThen} $0 = 0 ${|} Abort ${|}
FunctionEnd

; Removes the registered copy when it lives in another folder than $INSTDIR, with its own
; uninstaller where there is one; stops the install if it stays.
Function RemoveOtherCopy
    ReadRegStr $R0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${IfThen} $R0 == "" ${|} Return ${|}
    ; Short names on both sides: one folder has many spellings.
    GetFullPathName /SHORT $R1 "$R0"
    ${IfThen} $R1 == "" ${|} Return ${|}
    GetFullPathName /SHORT $R2 "$INSTDIR"
    ${IfThen} $R1 == $R2 ${|} Return ${|}

    ; The earlier uninstaller forgets which folders were made for it, so read that first.
    ReadRegStr $R3 HKCU "${SETTINGS_KEY}" "CreatedFolder"
    ${If} ${FileExists} "$R0\uninstall.exe"
        ; In place (_?=), so that it ends before its own file is removed.
        ClearErrors
        ExecWait '"$R0\uninstall.exe" /S _?=$R0' $R4
        ${IfThen} ${Errors} ${|} StrCpy $R4 ${EXIT_ERROR} ${|}
    ${Else}
        StrCpy $R4 0
    ${EndIf}
    ${If} $R4 = 0
        !insertmacro DELETE_FILES "$R0"
    ${EndIf}
    ${If} $R4 <> 0
    ${OrIf} ${FileExists} "$R0\klevunya.exe"
        MessageBox MB_OK|MB_ICONSTOP "$(OldCopyStays)" /SD IDOK
        SetErrorLevel ${EXIT_ERROR}
        Abort
    ${EndIf}
    ; Only if empty, as in the uninstaller.
    RMDir "$R0"
    Push "$R0"
    Push "$R3"
    Call RemoveCreatedFolders
FunctionEnd

Section
    SetShellVarContext current
    Call WaitForGameClosed
    Pop $0
    ${If} $0 = 0
        SetErrorLevel ${EXIT_GAME_OPEN}
        Abort
    ${EndIf}
    Call RemoveOtherCopy

    ; The outermost folder this install creates above its own, for the uninstaller to remove
    ; when it is left empty.
    StrCpy $R5 ""
    ${GetParent} "$INSTDIR" $R6
    ${DoUntil} $R6 == ""
        ${IfThen} ${FileExists} "$R6\*.*" ${|} ${Break} ${|}
        StrCpy $R5 $R6
        ${GetParent} "$R6" $R6
    ${Loop}

    SetOutPath "$INSTDIR"
    File "/oname=klevunya.exe" "${EXE}"
    File "/oname=LiberationSans-LICENSE.txt" "${FONT_LICENCE}"
    File "/oname=LICENSE.txt" "${GAME_LICENCE}"
    File "/oname=THIRD-PARTY-NOTICES.txt" "${NOTICES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\klevunya.exe" "" "$INSTDIR\klevunya.exe" 0 \
        SW_SHOWNORMAL "" "$(ShortcutDescription)"

    ; Only now that every file is in: an install that stopped earlier leaves the entry of the
    ; version that is still there.
    WriteRegStr HKCU "${SETTINGS_KEY}" "Language" "$LANGUAGE"
    ; An upgrade in place keeps what the first install made.
    ${If} $R5 != ""
        WriteRegStr HKCU "${SETTINGS_KEY}" "CreatedFolder" "$R5"
    ${EndIf}
    ; Apps & features.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\klevunya.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "HelpLink" "${HOMEPAGE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
    ; The uninstaller speaks the language the installer spoke.
    ReadRegStr $0 HKCU "${SETTINGS_KEY}" "Language"
    ${IfThen} $0 != "" ${|} StrCpy $LANGUAGE $0 ${|}
    Call un.WaitForGameClosed
    Pop $0
    ${If} $0 = 0
        SetErrorLevel ${EXIT_GAME_OPEN}
        Quit
    ${EndIf}
FunctionEnd

Section "Uninstall"
    SetShellVarContext current
    ; Again: the game may have been started from the Start menu since.
    Call un.WaitForGameClosed
    Pop $0
    ${If} $0 = 0
        SetErrorLevel ${EXIT_GAME_OPEN}
        Abort
    ${EndIf}

    ; The shortcut and the entries belong to the registered copy: an uninstaller left in some
    ; other folder takes only its own files.
    StrCpy $R1 ""
    ReadRegStr $R0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R0 != ""
        GetFullPathName /SHORT $R0 "$R0"
        GetFullPathName /SHORT $R1 "$INSTDIR"
    ${EndIf}
    ${If} $R0 == $R1
        ReadRegStr $R3 HKCU "${SETTINGS_KEY}" "CreatedFolder"
        Delete "${SHORTCUT}"
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
        DeleteRegKey HKCU "${SETTINGS_KEY}"
    ${Else}
        StrCpy $R3 ""
    ${EndIf}

    !insertmacro DELETE_FILES "$INSTDIR"
    ; Only if empty: never take files the player put there. Run in place (_?=), the
    ; uninstaller is still in it, and whoever ran it removes the folders.
    RMDir "$INSTDIR"
    Push "$INSTDIR"
    Push "$R3"
    Call un.RemoveCreatedFolders
SectionEnd
