# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows resources: a host tool writes a resource script from the same
# texts the Qt build embeds, ImageMagick and icotool write the pictures it
# names from the same drawings, and windres compiles it into the program.
set(KVORNEL_RESOURCE_TOOL "" CACHE FILEPATH
    "The resource script tool, built already for this machine; empty builds it here")
if(KVORNEL_RESOURCE_TOOL)
    set(kvornel_resource_tool ${KVORNEL_RESOURCE_TOOL})
    set(kvornel_resource_tool_target)
else()
    include(ExternalProject)
    set(kvornel_resource_tool ${PROJECT_BINARY_DIR}/resource_tool/kvornel_resource_script)
    ExternalProject_Add(kvornel_resource_tool
        SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
        BINARY_DIR ${PROJECT_BINARY_DIR}/resource_tool
        # The tool runs here, so it is built for this machine, not for Windows.
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=
        CMAKE_CACHE_ARGS -DCMAKE_CXX_COMPILER:FILEPATH=c++
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${kvornel_resource_tool})
    set(kvornel_resource_tool_target kvornel_resource_tool)
endif()

set(KVORNEL_RC_DIR ${PROJECT_BINARY_DIR}/resources)
set(KVORNEL_RC ${KVORNEL_RC_DIR}/kvornel.rc)
set(KVORNEL_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/kvornel.manifest)
add_custom_command(OUTPUT ${KVORNEL_RC}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KVORNEL_RC_DIR}
    COMMAND ${kvornel_resource_tool}
        ${CMAKE_CURRENT_LIST_DIR}/.. ${KVORNEL_RC_DIR} ${PROJECT_VERSION}.0 ${KVORNEL_MANIFEST}
    # The tool's binary too: a changed tool writes the script anew.
    DEPENDS ${kvornel_resource_tool_target} ${kvornel_resource_tool}
        ${CMAKE_CURRENT_LIST_DIR}/../strings.txt ${KVORNEL_MANIFEST}
    COMMENT "Writing the Windows resource script"
    VERBATIM)

# The pictures the script names, beside it.
include(${PROJECT_SOURCE_DIR}/packaging/pictures.cmake)
find_program(KVORNEL_ICOTOOL icotool)
if(NOT KVORNEL_ICOTOOL)
    message(FATAL_ERROR "icotool is missing; install Debian's icoutils package")
endif()
set(kvornel_rc_pictures)
foreach(name IN ITEMS assured diffident)
    kvornel_bmp(${KVORNEL_PICTURES_DIR}/${name}.pbm ${KVORNEL_RC_DIR}/${name}.bmp)
    list(APPEND kvornel_rc_pictures ${KVORNEL_RC_DIR}/${name}.bmp)
endforeach()
# The icon: first the drawing at its own 32 pixels, then the drawings made
# for title bars and lists at 16, 20 (125 %) and 24 pixels (150 %), where the
# 32-pixel lines shrunk would run together, each in two colours of a 4-bit
# palette with a mask; then 32-bit copies of the drawing enlarged pixel for
# pixel for high-DPI screens and Explorer's large views, the 256-pixel one as
# PNG, as in Windows' own icons (only Windows Vista and later read PNG images
# in an icon). Not 1 bit: icotool's 1-bit images have black first in their
# palette, which loads as a monochrome icon, and Wine hands the window manager
# a monochrome icon as none at all.
set(kvornel_icon_images)
set(kvornel_icon_files)
foreach(size_and_depth IN ITEMS 32:4 16:4 20:4 24:4 48:32 64:32 256:png)
    string(REPLACE ":" ";" size_and_depth ${size_and_depth})
    list(GET size_and_depth 0 size)
    list(GET size_and_depth 1 depth)
    set(drawing ${KVORNEL_PICTURES_DIR}/mainicon${size}.pbm)
    if(NOT EXISTS ${drawing})
        set(drawing ${KVORNEL_PICTURES_DIR}/mainicon.pbm)
    endif()
    set(image ${KVORNEL_RC_DIR}/mainicon-${size}.png)
    kvornel_icon_png(${drawing} ${size} -sample ${image})
    if(depth STREQUAL png)
        list(APPEND kvornel_icon_images --raw=${image})
    else()
        list(APPEND kvornel_icon_images --bit-depth=${depth} ${image})
    endif()
    list(APPEND kvornel_icon_files ${image})
endforeach()
add_custom_command(OUTPUT ${KVORNEL_RC_DIR}/mainicon.ico
    COMMAND ${KVORNEL_ICOTOOL} --create --output=${KVORNEL_RC_DIR}/mainicon.ico ${kvornel_icon_images}
    DEPENDS ${kvornel_icon_files}
    COMMENT "Writing the program's icon"
    VERBATIM)
list(APPEND kvornel_rc_pictures ${KVORNEL_RC_DIR}/mainicon.ico)
set_source_files_properties(${KVORNEL_RC} PROPERTIES OBJECT_DEPENDS "${kvornel_rc_pictures}")

# Resources reach an executable only as its own object: the linker would
# drop them from a static library that nothing references. An object library
# hands its objects to each executable as they are.
add_library(kvornel_resources OBJECT ${KVORNEL_RC})
target_link_libraries(kvornel PRIVATE kvornel_resources)
