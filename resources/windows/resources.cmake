# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows resources: a host tool writes a resource script, its pictures
# and its icon from the same data files the Qt build embeds, and windres
# compiles it into the program.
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
file(GLOB KVORNEL_RESOURCE_DATA CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../*.txt ${CMAKE_CURRENT_LIST_DIR}/../*.pbm)
add_custom_command(OUTPUT ${KVORNEL_RC}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KVORNEL_RC_DIR}
    COMMAND ${kvornel_resource_tool}
        ${CMAKE_CURRENT_LIST_DIR}/.. ${KVORNEL_RC_DIR} ${PROJECT_VERSION}.0 ${KVORNEL_MANIFEST}
    # The tool's binary too: a changed tool writes the script anew.
    DEPENDS ${kvornel_resource_tool_target} ${kvornel_resource_tool} ${KVORNEL_RESOURCE_DATA} ${KVORNEL_MANIFEST}
    COMMENT "Writing the Windows resource script"
    VERBATIM)
# Resources reach an executable only as its own object: the linker would
# drop them from a static library that nothing references. An object library
# hands its objects to each executable as they are.
add_library(kvornel_resources OBJECT ${KVORNEL_RC})
target_link_libraries(kvornel PRIVATE kvornel_resources)
