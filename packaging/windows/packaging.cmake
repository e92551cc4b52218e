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
# The values reach CPack as written here, backslashes and all.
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

# The installer script is the project's own, NSIS.template.in here, which
# CPack finds on the module path; what it says is in Russian, and in English
# on an English Windows.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_PACKAGE_NAME "Кворнел${KVORNEL_EDITION_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "Кворнел${KVORNEL_EDITION_NAME}")
set(CPACK_RESOURCE_FILE_LICENSE ${KVORNEL_WINDOWS_LICENCE})
# The program's name as the user reads it: in the installer's version
# resource, the line under its pages, the shortcut, and the caption by which
# the uninstaller finds a running program's window.
set(CPACK_KVORNEL_PRODUCT_NAME "Кворнел")
# The installer's own version resource: four numbers.
set(CPACK_KVORNEL_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
set(CPACK_KVORNEL_COPYRIGHT "© 2026 ${CPACK_PACKAGE_VENDOR}; GPL-3.0-or-later")
# Named in Russian like the Start-menu folder and the program's shortcut.
set(CPACK_KVORNEL_UNINSTALL_SHORTCUT "Удалить Кворнел")
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/resources/mainicon.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/resources/mainicon.ico)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

include(CPack)
