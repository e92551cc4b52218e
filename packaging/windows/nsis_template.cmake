# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer script template: CMake's own, with the few changes no CPack
# variable can make, written into the build folder where CPack looks first.
# A change whose text is no longer in CMake's template stops the configure,
# so that a newer CMake cannot quietly drop it.
set(kvornel_nsis_template_dir ${PROJECT_BINARY_DIR}/packaging/nsis)
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in kvornel_nsis_template)

function(kvornel_nsis_change what old new)
    string(FIND "${kvornel_nsis_template}" "${old}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "CMake's NSIS template no longer has the text of: ${what}")
    endif()
    string(REPLACE "${old}" "${new}" changed "${kvornel_nsis_template}")
    set(kvornel_nsis_template "${changed}" PARENT_SCOPE)
endfunction()

# The pages speak Russian, and English on an English Windows, where CMake's
# template offers every language NSIS knows with English first. The texts
# below are the template's own English ones, given a Russian twin.
string(REGEX MATCH "  !insertmacro MUI_LANGUAGE \"English\"[^\n]*\n(  !insertmacro MUI_LANGUAGE [^\n]*\n)+"
    kvornel_nsis_languages "${kvornel_nsis_template}")
kvornel_nsis_change("the languages" "${kvornel_nsis_languages}" [=[
  !insertmacro MUI_LANGUAGE "Russian" ;first language is the default language
  !insertmacro MUI_LANGUAGE "English"

  LangString AlreadyInstalled ${LANG_RUSSIAN} \
    "Программа @CPACK_NSIS_DISPLAY_NAME@ уже установлена.$\n$\nУдалить старую версию, прежде чем устанавливать новую?"
  LangString AlreadyInstalled ${LANG_ENGLISH} \
    "@CPACK_NSIS_DISPLAY_NAME@ is already installed.$\n$\nDo you want to uninstall the old version before installing the new one?"
  LangString RegistryEntrySet ${LANG_RUSSIAN} "Запись в реестре: $1 = $0"
  LangString RegistryEntrySet ${LANG_ENGLISH} "Set install registry entry: '$1' to '$0'"
  LangString UninstallFailed ${LANG_RUSSIAN} "Не удалось удалить старую версию."
  LangString UninstallFailed ${LANG_ENGLISH} "Uninstall failed."
  LangString CloseRunningProgram ${LANG_RUSSIAN} \
    "Программа @CPACK_NSIS_DISPLAY_NAME@ запущена. Закрыть её и продолжить удаление?"
  LangString CloseRunningProgram ${LANG_ENGLISH} \
    "@CPACK_NSIS_DISPLAY_NAME@ is running. Close it and go on uninstalling?"
  LangString ProgramStillRuns ${LANG_RUSSIAN} \
    "Программа @CPACK_NSIS_DISPLAY_NAME@ всё ещё запущена. Закройте её и нажмите «Повторить»."
  LangString ProgramStillRuns ${LANG_ENGLISH} \
    "@CPACK_NSIS_DISPLAY_NAME@ is still running. Close it, then choose Retry."
  LangString InstallOptionsTitle ${LANG_RUSSIAN} "Параметры установки"
  LangString InstallOptionsTitle ${LANG_ENGLISH} "Install Options"
  LangString InstallOptionsText ${LANG_RUSSIAN} "Выберите параметры установки программы @CPACK_NSIS_PACKAGE_NAME@"
  LangString InstallOptionsText ${LANG_ENGLISH} "Choose options for installing @CPACK_NSIS_PACKAGE_NAME@"

;--------------------------------
;Version information of the installer itself, as Explorer's Properties and
;the elevation prompt show it.

  VIProductVersion "@CPACK_KVORNEL_FILE_VERSION@"
  VIFileVersion "@CPACK_KVORNEL_FILE_VERSION@"
!macro KVORNEL_VERSION_KEYS LANGUAGE DESCRIPTION
  VIAddVersionKey /LANG=${LANGUAGE} "ProductName" "@CPACK_KVORNEL_PRODUCT_NAME@"
  VIAddVersionKey /LANG=${LANGUAGE} "CompanyName" "@CPACK_PACKAGE_VENDOR@"
  VIAddVersionKey /LANG=${LANGUAGE} "LegalCopyright" "@CPACK_KVORNEL_COPYRIGHT@"
  VIAddVersionKey /LANG=${LANGUAGE} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANGUAGE} "FileVersion" "@CPACK_PACKAGE_VERSION@"
  VIAddVersionKey /LANG=${LANGUAGE} "ProductVersion" "@CPACK_PACKAGE_VERSION@"
  VIAddVersionKey /LANG=${LANGUAGE} "OriginalFilename" "@CPACK_OUTPUT_FILE_NAME@"
!macroend
  !insertmacro KVORNEL_VERSION_KEYS ${LANG_RUSSIAN} "Установка программы @CPACK_NSIS_PACKAGE_NAME@"
  !insertmacro KVORNEL_VERSION_KEYS ${LANG_ENGLISH} "@CPACK_NSIS_PACKAGE_NAME@ Setup"
]=])

# The template's English texts, in the page's language.
kvornel_nsis_change("the registry detail line"
    [=[DetailPrint "Set install registry entry: '$1' to '$0'"]=]
    [=[DetailPrint $(RegistryEntrySet)]=])
kvornel_nsis_change("the options page's header"
    [=[MUI_HEADER_TEXT "Install Options" "Choose options for installing @CPACK_NSIS_PACKAGE_NAME@"]=]
    [=[MUI_HEADER_TEXT $(InstallOptionsTitle) $(InstallOptionsText)]=])
kvornel_nsis_change("the already-installed question" [=[MessageBox MB_YESNOCANCEL|MB_ICONEXCLAMATION \
  "@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\n$\nDo you want to uninstall the old version before installing the new one?" \
]=] [=[MessageBox MB_YESNOCANCEL|MB_ICONEXCLAMATION $(AlreadyInstalled) \
]=])
kvornel_nsis_change("the failed uninstall's message"
    [=[MessageBox MB_OK|MB_ICONSTOP "Uninstall failed."]=]
    [=[MessageBox MB_OK|MB_ICONSTOP $(UninstallFailed)]=])
# The uninstaller's shortcut is named in Russian, where it is made and
# in both places it is deleted.
kvornel_nsis_change("the uninstall shortcut" [=[\Uninstall.lnk"]=]
    [=[\@CPACK_KVORNEL_UNINSTALL_SHORTCUT@.lnk"]=])
# The vendor's key holds only this program's key; CPack's extra uninstall
# commands run before that is deleted, so this follows the template's own
# last deletion.
set(kvornel_nsis_program_key
    [=[  DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"
]=])
kvornel_nsis_change("the vendor's registry key" "${kvornel_nsis_program_key}"
    "${kvornel_nsis_program_key}  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"\n")

file(WRITE ${kvornel_nsis_template_dir}/NSIS.template.in "${kvornel_nsis_template}")
list(PREPEND CMAKE_MODULE_PATH ${kvornel_nsis_template_dir})
