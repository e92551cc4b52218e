# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer and the portable archive.
# The program is one self-contained executable; its licence goes beside it,
# with Windows line ends, so that any Notepad shows it as lines.
install(TARGETS kvornel RUNTIME DESTINATION .)
set(KVORNEL_WINDOWS_LICENCE ${PROJECT_BINARY_DIR}/packaging/LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${KVORNEL_WINDOWS_LICENCE} @ONLY NEWLINE_STYLE CRLF)
install(FILES ${KVORNEL_WINDOWS_LICENCE} DESTINATION .)

# Both programs can be installed side by side on a 64-bit Windows: the 32-bit
# one has its own uninstall entry, registry key and Start-menu folder, named
# so that Programs and Features tells the two apart.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(KVORNEL_WINDOWS_ARCH win64)
    set(CPACK_KVORNEL_NSIS_TARGET amd64-unicode)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(KVORNEL_EDITION_KEY "")
    set(KVORNEL_EDITION_NAME "")
else()
    set(KVORNEL_WINDOWS_ARCH win32)
    set(CPACK_KVORNEL_NSIS_TARGET x86-unicode)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
    set(KVORNEL_EDITION_KEY " (32-bit)")
    set(KVORNEL_EDITION_NAME " (32-разрядная версия)")
endif()

set(CPACK_GENERATOR NSIS ZIP)
# The values reach CPack as written here: the installer script's backslashes
# and dollars need no second escaping.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME kvornel)
set(CPACK_PACKAGE_VENDOR "Kvornel maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "self-confidence questionnaire in Russian")
set(CPACK_PACKAGE_FILE_NAME kvornel-${PROJECT_VERSION}-${KVORNEL_WINDOWS_ARCH})
# The folder and the registry key stay in Latin letters, so that scripts,
# command lines and tools that are not Unicode-aware can name them; what the
# user reads (the Start menu, Programs and Features) is in Russian.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Kvornel)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Kvornel${KVORNEL_EDITION_KEY}")

# CMake's installer script template, in Russian where it speaks (see
# nsis_template.cmake). It starts with a UTF-8 byte order mark, which CPack
# keeps and without which makensis would read the Russian names in the build
# machine's code page.
include(${CMAKE_CURRENT_LIST_DIR}/nsis_template.cmake)
set(CPACK_NSIS_PACKAGE_NAME "Кворнел${KVORNEL_EDITION_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "Кворнел${KVORNEL_EDITION_NAME}")
# Said before anything else of the installer:
# - it runs as a program of the same architecture as the one it installs (a
#   64-bit Windows may lack the 32-bit layer), and as a Unicode program, so
#   that the Russian names show whatever the system's code page;
# - FileFunc.nsh gives the size of the installed folder;
# - the line under the pages names the program, not the installer's maker.
#   CPACK_NSIS_BRANDING_TEXT always asks for trimming, which makensis does
#   only on Windows hosts.
set(CPACK_NSIS_DEFINES "  Unicode true
  Target ${CPACK_KVORNEL_NSIS_TARGET}
  !include \"FileFunc.nsh\"
  BrandingText \"Кворнел ${PROJECT_VERSION}\"")
# Programs and Features shows where the program is and the size in
# kilobytes its folder takes.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "  Push \"InstallLocation\"
  Push \"$INSTDIR\"
  Call ConditionalAddToRegistry
  \${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2
  WriteRegDWORD SHCTX \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\" \"EstimatedSize\" $0")
# A running program keeps its executable from being removed. The uninstaller
# asks for it to be closed (silently, it closes it), closes the program's
# windows as their close button would and waits for the file to be free.
# The windows are found by the class the Win32 backend registers, "TForm"
# (platform/win32/form.cpp), and by their caption.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "  StrCpy $1 0
  kvornel_remove_program:
  ClearErrors
  Delete \"$INSTDIR\\kvornel.exe\"
  IfErrors 0 kvornel_program_removed
  IntCmp $1 0 0 kvornel_close_program kvornel_close_program
  MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION $(CloseRunningProgram) /SD IDOK IDOK kvornel_close_program
  Abort
  kvornel_close_program:
  IntCmp $1 50 0 0 kvornel_program_stays
  FindWindow $0 \"TForm\" \"Кворнел\"
  IntCmp $0 0 +2
  SendMessage $0 0x0010 0 0 /TIMEOUT=5000
  Sleep 200
  IntOp $1 $1 + 1
  Goto kvornel_remove_program
  kvornel_program_stays:
  MessageBox MB_RETRYCANCEL|MB_ICONSTOP $(ProgramStillRuns) /SD IDCANCEL IDRETRY kvornel_retry
  Abort
  kvornel_retry:
  StrCpy $1 1
  Goto kvornel_remove_program
  kvornel_program_removed:")
set(CPACK_RESOURCE_FILE_LICENSE ${KVORNEL_WINDOWS_LICENCE})
# The installer's own version resource: four numbers, and the words beside them.
set(CPACK_KVORNEL_PRODUCT_NAME "Кворнел")
set(CPACK_KVORNEL_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
set(CPACK_KVORNEL_COPYRIGHT "© 2026 ${CPACK_PACKAGE_VENDOR}; GPL-3.0-or-later")
# Named in Russian like the Start-menu folder and the program's shortcut.
set(CPACK_KVORNEL_UNINSTALL_SHORTCUT "Удалить Кворнел")
# The shortcut is written here rather than from CPACK_PACKAGE_EXECUTABLES,
# which would point it at a subfolder ("bin" or ".") of the program's folder.
# The executable carries the same icon as its first icon resource.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "  CreateShortCut '$SMPROGRAMS\\$STARTMENU_FOLDER\\Кворнел.lnk' '$INSTDIR\\kvornel.exe' '' '$INSTDIR\\kvornel.exe' 0")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "  Delete '$SMPROGRAMS\\$MUI_TEMP\\Кворнел.lnk'")
set(CPACK_NSIS_INSTALLED_ICON_NAME kvornel.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/resources/mainicon.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/resources/mainicon.ico)
# Installing over an older version removes it first, so nothing of it stays.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

include(CPack)
