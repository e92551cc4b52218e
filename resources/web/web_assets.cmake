# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's font and icon, written into the build folder as files that
# the page build inlines, so that the page stays one file:
#   KVORNEL_WEB_FONT          the WOFF2 subset of Liberation Sans Regular, as "Kvornel Sans"
#   KVORNEL_WEB_FONT_CSS      an @font-face rule with that font as a data: URL
#   KVORNEL_WEB_FONT_TEXT     the characters the subset holds
#   KVORNEL_WEB_ICON_LINKS    <link rel="icon"> elements, 16 and 32 px PNGs as data: URLs
#   KVORNEL_WEB_ICON_URL      the 32 px icon's data: URL alone
#   KVORNEL_WEB_APP_ICONS     the 192 and 512 px PNGs an installed page is shown by
# all built by the target kvornel_web_assets.
#
# The subset holds the characters the program can show and the letters the
# hinting measures heights by (see shown_text.py), with the face's metrics,
# advances and kerning as they are: the layout is measured in this face at
# 11 px. Its hinting instructions are left out; text is drawn with slight
# hinting, which does not use them, and the advances never depended on them.

# Debian's interpreter, which python3-fonttools and python3-brotli extend.
find_program(KVORNEL_WEB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${KVORNEL_WEB_PYTHON} -c "import fontTools.subset, brotli"
    RESULT_VARIABLE KVORNEL_WEB_PYTHON_LACKS OUTPUT_QUIET ERROR_QUIET)
if(KVORNEL_WEB_PYTHON_LACKS)
    message(FATAL_ERROR "${KVORNEL_WEB_PYTHON} cannot import fontTools and brotli, "
        "which write the web page's font: scripts/install-deps.sh --all installs them.")
endif()
find_program(KVORNEL_WEB_CONVERT convert REQUIRED)
# Outside the cross build's own root, where the toolchain looks for files.
find_file(KVORNEL_WEB_FONT_SOURCE LiberationSans-Regular.ttf
    PATHS /usr/share/fonts/truetype/liberation2 NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(KVORNEL_WEB_ASSETS_DIR ${PROJECT_BINARY_DIR}/web_assets)
set(KVORNEL_WEB_FONT ${KVORNEL_WEB_ASSETS_DIR}/KvornelSans-Regular.woff2)
set(KVORNEL_WEB_FONT_CSS ${KVORNEL_WEB_ASSETS_DIR}/font_face.css)
set(KVORNEL_WEB_FONT_TEXT ${KVORNEL_WEB_ASSETS_DIR}/shown_text.txt)
set(KVORNEL_WEB_ICON_LINKS ${KVORNEL_WEB_ASSETS_DIR}/icon_links.html)
set(KVORNEL_WEB_ICON_URL ${KVORNEL_WEB_ASSETS_DIR}/icon_32.url)
# The layout's face, Liberation Sans, under the name the page knows it by.
set(KVORNEL_WEB_FONT_FAMILY "Kvornel Sans")

set(KVORNEL_WEB_ASSETS_SCRIPTS ${CMAKE_CURRENT_LIST_DIR})
set(KVORNEL_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR}/..)
# Where the program's texts are: the product code, the shared layer and the
# web backend, whose own texts the page shows too, and the page's message
# when the program cannot start, and its shell.
file(GLOB KVORNEL_WEB_TEXT_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/platform/web/start_failure.js ${CMAKE_CURRENT_LIST_DIR}/page.html
    ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
    ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h
    ${PROJECT_SOURCE_DIR}/questionnaire/*.cpp ${PROJECT_SOURCE_DIR}/questionnaire/*.h
    ${PROJECT_SOURCE_DIR}/result/*.cpp ${PROJECT_SOURCE_DIR}/result/*.h
    ${PROJECT_SOURCE_DIR}/platform/*.cpp ${PROJECT_SOURCE_DIR}/platform/*.h
    ${PROJECT_SOURCE_DIR}/platform/web/*.cpp ${PROJECT_SOURCE_DIR}/platform/web/*.h)
set(KVORNEL_WEB_TEXT_DATA ${KVORNEL_RESOURCES_DIR}/strings.txt
    ${PROJECT_SOURCE_DIR}/questionnaire/test_content.h)

add_custom_command(OUTPUT ${KVORNEL_WEB_FONT_TEXT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KVORNEL_WEB_ASSETS_DIR}
    COMMAND ${KVORNEL_WEB_PYTHON} ${KVORNEL_WEB_ASSETS_SCRIPTS}/shown_text.py
        ${KVORNEL_WEB_TEXT_DATA} ${KVORNEL_WEB_FONT_TEXT} ${KVORNEL_WEB_TEXT_SOURCES}
    DEPENDS ${KVORNEL_WEB_ASSETS_SCRIPTS}/shown_text.py ${KVORNEL_WEB_TEXT_DATA}
        ${KVORNEL_WEB_TEXT_SOURCES}
    COMMENT "Gathering the characters the program shows"
    VERBATIM)

# All names kept: the copyright and the licence travel with the font. The
# older kern table is kept beside the OpenType kerning: text that begins with
# digits, as "11. С ...", is shaped with no script at first, and the face
# kerns such text only through that table.
# The subset is a modified version of the face, which may not carry its
# reserved name: it gets a family name of its own.
set(KVORNEL_WEB_FONT_SUBSET ${KVORNEL_WEB_ASSETS_DIR}/subset.woff2)
add_custom_command(OUTPUT ${KVORNEL_WEB_FONT}
    COMMAND ${KVORNEL_WEB_PYTHON} -m fontTools.subset ${KVORNEL_WEB_FONT_SOURCE}
        --text-file=${KVORNEL_WEB_FONT_TEXT} --flavor=woff2 --output-file=${KVORNEL_WEB_FONT_SUBSET}
        --no-hinting --legacy-kern --name-IDs=* --name-legacy --name-languages=* --drop-tables+=FFTM
    COMMAND ${KVORNEL_WEB_PYTHON} ${KVORNEL_WEB_ASSETS_SCRIPTS}/rename_font.py
        ${KVORNEL_WEB_FONT_SUBSET} ${KVORNEL_WEB_FONT_FAMILY} ${KVORNEL_WEB_FONT}
    DEPENDS ${KVORNEL_WEB_FONT_SOURCE} ${KVORNEL_WEB_FONT_TEXT} ${KVORNEL_WEB_ASSETS_SCRIPTS}/rename_font.py
    COMMENT "Writing the web page's font"
    VERBATIM)

add_custom_command(OUTPUT ${KVORNEL_WEB_FONT_CSS}
    COMMAND ${KVORNEL_WEB_PYTHON} ${KVORNEL_WEB_ASSETS_SCRIPTS}/font_face.py
        ${KVORNEL_WEB_FONT} ${KVORNEL_WEB_FONT_FAMILY} ${KVORNEL_WEB_FONT_CSS}
    DEPENDS ${KVORNEL_WEB_ASSETS_SCRIPTS}/font_face.py ${KVORNEL_WEB_FONT}
    COMMENT "Writing the web page's @font-face rule"
    VERBATIM)

# The icon as the desktop shows it: the white around the drawing, every white
# pixel reachable from the border, is transparent (a white frame one pixel
# wide lets one fill reach all of it). The small size has its own drawing.
set(KVORNEL_WEB_ICONS)
set(KVORNEL_WEB_ICON_FILES)
foreach(size_and_picture 16:mainicon16.pbm 32:mainicon.pbm)
    string(REPLACE ":" ";" size_and_picture ${size_and_picture})
    list(GET size_and_picture 0 size)
    list(GET size_and_picture 1 picture)
    set(icon ${KVORNEL_WEB_ASSETS_DIR}/icon_${size}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KVORNEL_WEB_ASSETS_DIR}
        COMMAND ${KVORNEL_WEB_CONVERT} ${KVORNEL_RESOURCES_DIR}/${picture}
            -bordercolor white -border 1 -alpha set -fill none -draw "color 0,0 floodfill"
            -shave 1x1 -strip -define png:exclude-chunks=date,time png:${icon}
        DEPENDS ${KVORNEL_RESOURCES_DIR}/${picture}
        COMMENT "Writing the web page's ${size} px icon"
        VERBATIM)
    list(APPEND KVORNEL_WEB_ICONS ${size}:${icon})
    list(APPEND KVORNEL_WEB_ICON_FILES ${icon})
endforeach()
add_custom_command(OUTPUT ${KVORNEL_WEB_ICON_LINKS} ${KVORNEL_WEB_ICON_URL}
    COMMAND ${KVORNEL_WEB_PYTHON} ${KVORNEL_WEB_ASSETS_SCRIPTS}/icon_links.py
        ${KVORNEL_WEB_ICON_LINKS} ${KVORNEL_WEB_ICON_URL} ${KVORNEL_WEB_ICONS}
    DEPENDS ${KVORNEL_WEB_ASSETS_SCRIPTS}/icon_links.py ${KVORNEL_WEB_ICON_FILES}
    COMMENT "Writing the web page's icon links"
    VERBATIM)

# The icon of an installed page, on a home screen or in a launcher: the
# desktop's 32 px drawing enlarged by whole pixels, 6 and 16 times, so that
# it stays as sharp as it is drawn.
set(KVORNEL_WEB_APP_ICONS)
foreach(size 192 512)
    set(icon ${KVORNEL_WEB_ASSETS_DIR}/icon_${size}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KVORNEL_WEB_ASSETS_DIR}
        COMMAND ${KVORNEL_WEB_CONVERT} ${KVORNEL_RESOURCES_DIR}/mainicon.pbm
            -bordercolor white -border 1 -alpha set -fill none -draw "color 0,0 floodfill"
            -shave 1x1 -filter point -resize ${size}x${size} -strip
            -define png:exclude-chunks=date,time png:${icon}
        DEPENDS ${KVORNEL_RESOURCES_DIR}/mainicon.pbm
        COMMENT "Writing the installed page's ${size} px icon"
        VERBATIM)
    list(APPEND KVORNEL_WEB_APP_ICONS ${icon})
endforeach()

add_custom_target(kvornel_web_assets ALL DEPENDS ${KVORNEL_WEB_FONT} ${KVORNEL_WEB_FONT_CSS}
    ${KVORNEL_WEB_ICON_LINKS} ${KVORNEL_WEB_ICON_URL} ${KVORNEL_WEB_APP_ICONS})
