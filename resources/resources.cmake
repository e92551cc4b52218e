# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Texts, pictures and the icon, compiled into the program as data and found
# by the names the program asks for. Included from the top-level list, so
# that the aliases apply where the resources are added.
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows/resources.cmake)
    return()
endif()
if(EMSCRIPTEN)
    include(${CMAKE_CURRENT_LIST_DIR}/web/resources.cmake)
    return()
endif()
set(KVORNEL_RESOURCE_ALIASES
    strings.txt strings
    assured.pbm bitmaps/ASSURED
    diffident.pbm bitmaps/DIFFIDENT
    mainicon.pbm icons/MAINICON
)
set(KVORNEL_RESOURCE_FILES)
while(KVORNEL_RESOURCE_ALIASES)
    list(POP_FRONT KVORNEL_RESOURCE_ALIASES file alias)
    set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    list(APPEND KVORNEL_RESOURCE_FILES ${CMAKE_CURRENT_LIST_DIR}/${file})
endwhile()
qt_add_resources(kvornel_program kvornel_data PREFIX "/" FILES ${KVORNEL_RESOURCE_FILES})

# The texts are read at build time as the program reads them: a fault in the
# file stops the build instead of leaving a text out.
add_executable(kvornel_check_string_table ${CMAKE_CURRENT_LIST_DIR}/check_string_table.cpp
    ${PROJECT_SOURCE_DIR}/platform/string_table_text.cpp)
target_include_directories(kvornel_check_string_table PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(kvornel_check_string_table PRIVATE kvornel_build_flags)
set(KVORNEL_STRINGS_CHECKED ${PROJECT_BINARY_DIR}/strings.checked)
add_custom_command(OUTPUT ${KVORNEL_STRINGS_CHECKED}
    COMMAND kvornel_check_string_table ${CMAKE_CURRENT_LIST_DIR}/strings.txt ${KVORNEL_STRINGS_CHECKED}
    DEPENDS kvornel_check_string_table ${CMAKE_CURRENT_LIST_DIR}/strings.txt
    COMMENT "Checking the texts"
    VERBATIM)
add_custom_target(kvornel_strings_checked DEPENDS ${KVORNEL_STRINGS_CHECKED})
add_dependencies(kvornel_program kvornel_strings_checked)
