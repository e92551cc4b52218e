# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page: the same data files as the other builds, compiled in as
# arrays, and the program as one HTML file, build/web/index.html.
set(KVORNEL_WEB_DATA
    strings ${CMAKE_CURRENT_LIST_DIR}/../strings.txt
    bitmaps/ASSURED ${CMAKE_CURRENT_LIST_DIR}/../assured.pbm
    bitmaps/DIFFIDENT ${CMAKE_CURRENT_LIST_DIR}/../diffident.pbm
    icons/MAINICON ${CMAKE_CURRENT_LIST_DIR}/../mainicon.pbm
)
set(KVORNEL_WEB_DATA_FILES ${KVORNEL_WEB_DATA})
list(FILTER KVORNEL_WEB_DATA_FILES INCLUDE REGEX "^/")
set(KVORNEL_BUILT_IN_DATA ${PROJECT_BINARY_DIR}/built_in_data.cpp)
add_custom_command(OUTPUT ${KVORNEL_BUILT_IN_DATA}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${KVORNEL_BUILT_IN_DATA} "-DFILES=${KVORNEL_WEB_DATA}"
        -P ${CMAKE_CURRENT_LIST_DIR}/embed.cmake
    DEPENDS ${KVORNEL_WEB_DATA_FILES} ${CMAKE_CURRENT_LIST_DIR}/embed.cmake
    COMMENT "Building the data files into the page"
    VERBATIM)
target_sources(kvornel_program PRIVATE ${KVORNEL_BUILT_IN_DATA})

set_target_properties(kvornel PROPERTIES OUTPUT_NAME index)
kvornel_web_page(kvornel ${CMAKE_CURRENT_LIST_DIR}/page.html)
kvornel_web_prepaint(kvornel)

# Beside index.html: the manifest, its icons and the service worker, which a
# web server hands out with the page; opened from the disk, the page needs
# none of them.
set(KVORNEL_OFFLINE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/manifest.webmanifest ${CMAKE_CURRENT_LIST_DIR}/service_worker.js
    ${CMAKE_CURRENT_LIST_DIR}/offline_files.cmake)
add_custom_command(TARGET kvornel POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DFOLDER=$<TARGET_FILE_DIR:kvornel> -DKEPT=index.html
        -DMANIFEST=${CMAKE_CURRENT_LIST_DIR}/manifest.webmanifest
        -DWORKER=${CMAKE_CURRENT_LIST_DIR}/service_worker.js
        "-DICONS=${KVORNEL_WEB_APP_ICONS}" -P ${CMAKE_CURRENT_LIST_DIR}/offline_files.cmake
    COMMENT "Writing the page's manifest, icons and service worker"
    VERBATIM)
set_property(TARGET kvornel APPEND PROPERTY LINK_DEPENDS ${KVORNEL_OFFLINE_SOURCES})

# The served site, build/web/site/: the same page, with the program as its
# own files, fetched after the page's first frame and compiled as they
# arrive, and with its manifest, icons and service worker.
set(KVORNEL_SITE_DIR ${PROJECT_BINARY_DIR}/site)
add_executable(kvornel_site_program ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(kvornel_site_program PRIVATE kvornel_program)
set_target_properties(kvornel_site_program PROPERTIES OUTPUT_NAME kvornel
    RUNTIME_OUTPUT_DIRECTORY ${KVORNEL_SITE_DIR})
kvornel_web_program_files(kvornel_site_program)
kvornel_web_site(kvornel_site kvornel kvornel_site_program ${KVORNEL_SITE_DIR})
add_custom_command(TARGET kvornel_site POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${KVORNEL_SITE_DIR} "-DKEPT=index.html;kvornel.js;kvornel.wasm"
        -DMANIFEST=${CMAKE_CURRENT_LIST_DIR}/manifest.webmanifest
        -DWORKER=${CMAKE_CURRENT_LIST_DIR}/service_worker.js
        "-DICONS=${KVORNEL_WEB_APP_ICONS}" -P ${CMAKE_CURRENT_LIST_DIR}/offline_files.cmake
    COMMENT "Writing the site's manifest, icons and service worker"
    VERBATIM)
