# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine, on the tests' own prefix in the build tree,
# made afresh on every run. Included from the Linux build's tests.
set(KVORNEL_WINDOWS_BUILD_DIR ${PROJECT_BINARY_DIR}/windows CACHE PATH
    "Where `make windows` puts the Windows builds, one folder per target")
set(KVORNEL_WINDOWS_64 ${KVORNEL_WINDOWS_BUILD_DIR}/x86_64)
set(KVORNEL_WINE_PREFIX ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)
set(KVORNEL_WINE_SCRIPTS ${CMAKE_CURRENT_LIST_DIR})

add_test(NAME wine_prefix COMMAND ${KVORNEL_WINE_SCRIPTS}/make_prefix.sh ${KVORNEL_WINE_PREFIX})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)

# Both executables' headers, imports and resources; nothing is run.
add_test(NAME test_windows_executables
    COMMAND ${KVORNEL_WINE_SCRIPTS}/executables.sh ${KVORNEL_WINDOWS_BUILD_DIR})
# The resource script made from resources/, compiled and read back, and the
# resources both executables carry.
add_test(NAME test_windows_resources
    COMMAND ${PROJECT_SOURCE_DIR}/tests/windows_resources/windows_resources_test.sh
            ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/windows_resources
            $<TARGET_FILE:kvornel_resource_script> $<TARGET_FILE:kvornel_resource_check>
            ${KVORNEL_WINDOWS_BUILD_DIR})
set_tests_properties(test_windows_executables test_windows_resources PROPERTIES TIMEOUT 600)

add_test(NAME test_wine_layer_rules COMMAND ${KVORNEL_WINE_SCRIPTS}/run_in_wine.sh
    ${KVORNEL_WINE_PREFIX} ${KVORNEL_WINDOWS_64}/tests/windows/test_layer_rules.exe)
add_test(NAME test_wine_layer_keys COMMAND ${KVORNEL_WINE_SCRIPTS}/run_in_wine.sh
    ${KVORNEL_WINE_PREFIX} ${KVORNEL_WINDOWS_64}/tests/windows/test_layer_keys.exe)
set(KVORNEL_WINE_TESTS test_wine_layer_rules test_wine_layer_keys)
# The window under a Cyrillic and a Western locale, each checked to be in effect.
foreach(locale_and_code_page ru_RU.UTF-8:1251 en_US.UTF-8:1252)
    string(REPLACE ":" ";" parts ${locale_and_code_page})
    list(GET parts 0 locale)
    list(GET parts 1 code_page)
    add_test(NAME test_wine_window_${locale} COMMAND ${KVORNEL_WINE_SCRIPTS}/run_in_wine.sh
        ${KVORNEL_WINE_PREFIX} ${KVORNEL_WINDOWS_64}/tests/windows/test_windows_window.exe)
    set_tests_properties(test_wine_window_${locale} PROPERTIES ENVIRONMENT
        "LANG=${locale};LC_ALL=${locale};LOCPATH=${KVORNEL_LOCALE_DIR};KVORNEL_EXPECT_CODE_PAGE=${code_page}")
    list(APPEND KVORNEL_WINE_TESTS test_wine_window_${locale})
endforeach()
add_test(NAME test_wine_end_to_end COMMAND ${KVORNEL_WINE_SCRIPTS}/end_to_end.sh
    ${KVORNEL_WINE_PREFIX} ${KVORNEL_WINDOWS_64}/kvornel.exe ${KVORNEL_LOCALE_DIR}
    ${PROJECT_SOURCE_DIR}/resources/strings.txt ${KVORNEL_WINDOWS_64}/tests/windows/window_command.exe
    ${KVORNEL_WINDOWS_64}/tests/windows/accessibility_events.exe)
list(APPEND KVORNEL_WINE_TESTS test_wine_end_to_end)
# The program's icon as Windows loads and draws it at each of its sizes.
add_test(NAME test_wine_icon_images
    COMMAND ${PROJECT_SOURCE_DIR}/tests/windows_resources/icon_images_test.sh ${KVORNEL_WINE_PREFIX}
            ${KVORNEL_WINDOWS_64}/kvornel.exe ${PROJECT_SOURCE_DIR}/resources
            ${KVORNEL_WINDOWS_64}/tests/windows/icon_images.exe)
list(APPEND KVORNEL_WINE_TESTS test_wine_icon_images)
# The focus rectangle after Tab, an arrow and Shift+Tab, and nothing else changed.
add_test(NAME test_wine_focus_mark COMMAND ${KVORNEL_WINE_SCRIPTS}/focus_mark.sh
    ${KVORNEL_WINE_PREFIX} ${KVORNEL_WINDOWS_64}/kvornel.exe)
list(APPEND KVORNEL_WINE_TESTS test_wine_focus_mark)
# What a screen reader reads of each screen, from a process of its own.
add_test(NAME test_wine_screen_reader COMMAND ${KVORNEL_WINE_SCRIPTS}/screen_reader.sh
    ${KVORNEL_WINE_PREFIX} ${KVORNEL_WINDOWS_64}/kvornel.exe ${KVORNEL_LOCALE_DIR}
    ${PROJECT_SOURCE_DIR}/resources/strings.txt
    ${KVORNEL_WINDOWS_64}/tests/windows/accessible_objects.exe
    ${KVORNEL_WINDOWS_64}/tests/windows/accessibility_events.exe)
list(APPEND KVORNEL_WINE_TESTS test_wine_screen_reader)
# One Wine program at a time: they share the prefix and its server.
set_tests_properties(${KVORNEL_WINE_TESTS} PROPERTIES
    FIXTURES_REQUIRED wine RESOURCE_LOCK wine_prefix TIMEOUT 300)

# The installer and the portable archive, on a Wine prefix of their own; the
# 32-bit installer is packed and read beside it.
add_test(NAME test_wine_installer
    COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/installer_test.sh ${KVORNEL_WINDOWS_64}
            ${KVORNEL_WINDOWS_BUILD_DIR}/i686)
set_tests_properties(test_wine_installer PROPERTIES TIMEOUT 600 RESOURCE_LOCK wine_prefix)

# The texts under font smoothing off, greyscale and ClearType, on a prefix of
# its own whose setting the test changes between runs.
add_test(NAME test_wine_text_look COMMAND ${KVORNEL_WINE_SCRIPTS}/text_look.sh
    ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix-text ${KVORNEL_WINDOWS_64}/tests/windows/text_look.exe)
set_tests_properties(test_wine_text_look PROPERTIES TIMEOUT 600 RESOURCE_LOCK wine_prefix)

# The program at 100, 125, 150 and 200 % display scale, on a prefix of its own
# whose resolution the test changes between runs.
add_test(NAME test_wine_display_scales COMMAND ${KVORNEL_WINE_SCRIPTS}/display_scales.sh
    ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix-scales ${KVORNEL_WINDOWS_64}/kvornel.exe
    ${PROJECT_SOURCE_DIR}/resources/strings.txt $<TARGET_FILE:kvornel_print_layout>)
set_tests_properties(test_wine_display_scales PROPERTIES TIMEOUT 900 RESOURCE_LOCK wine_prefix)

# The program moved between monitors of other scales on each screen, against
# fresh starts at those scales, on a prefix of its own.
add_test(NAME test_wine_scale_changes COMMAND ${KVORNEL_WINE_SCRIPTS}/scale_changes.sh
    ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix-scale-changes ${KVORNEL_WINDOWS_64}/kvornel.exe
    ${KVORNEL_WINDOWS_64}/tests/windows/dpi_change.exe
    ${KVORNEL_WINDOWS_64}/tests/windows/window_command.exe)
set_tests_properties(test_wine_scale_changes PROPERTIES TIMEOUT 900 RESOURCE_LOCK wine_prefix)

# The window's texts against their boxes in the faces a user may have for the
# window's, on a prefix of its own whose face the test changes between runs;
# Liberation Sans and Tahoma at the scales where Wine draws them as it
# measures them (font_faces.sh).
add_test(NAME test_wine_font_faces COMMAND ${KVORNEL_WINE_SCRIPTS}/font_faces.sh
    ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix-faces
    ${KVORNEL_WINDOWS_64}/tests/windows/test_windows_window.exe ${KVORNEL_LOCALE_DIR})
set_tests_properties(test_wine_font_faces PROPERTIES TIMEOUT 900 RESOURCE_LOCK wine_prefix)
