# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program as a desktop application and builds its Debian package.
# Only the program and what a desktop and a distribution look for beside it
# are installed: its desktop entry, AppStream metadata, icons, manual page,
# copyright and changes. The static libraries, the tests and the tools stay in
# the build tree.
include(GNUInstallDirs)

# Installing and packaging take what the build made and never start a build
# themselves, so that the package holds the binaries the tests ran.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The id a software centre knows the program by, reverse-DNS of its home page;
# the desktop entry and the AppStream metadata are named after it.
set(KVORNEL_APP_ID org.kvornel.Kvornel)
set(KVORNEL_CONTACT "Kvornel maintainers <kvornel@kvornel.org>")
set(KVORNEL_PACKAGING_OUTPUT ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${KVORNEL_PACKAGING_OUTPUT})

install(TARGETS kvornel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compiler's notes, as
# Debian's own packaging does.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kvornel\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
install(CODE "
    set(KVORNEL_ENTRY_SOURCE \"${CMAKE_CURRENT_LIST_DIR}/${KVORNEL_APP_ID}.desktop\")
    set(KVORNEL_ENTRY_BUILT \"${KVORNEL_PACKAGING_OUTPUT}/installed/${KVORNEL_APP_ID}.desktop\")
    set(KVORNEL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(KVORNEL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    include(\"${CMAKE_CURRENT_LIST_DIR}/desktop_entry.cmake\")")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KVORNEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon for the desktop's icon theme, at the sizes a desktop asks for, from
# the drawings in resources/. Whole multiples of the drawing's size repeat
# each pixel exactly; other sizes soften only the edges that fall inside a
# pixel.
include(${PROJECT_SOURCE_DIR}/packaging/pictures.cmake)
set(KVORNEL_ICON_SIZES 16 24 32 48 64 128 256)
set(KVORNEL_PACKAGING_FILES)
foreach(size IN LISTS KVORNEL_ICON_SIZES)
    set(icon ${KVORNEL_PACKAGING_OUTPUT}/kvornel-${size}.png)
    # The small sizes have drawings of their own, mainicon<size>.pbm: the
    # 32-pixel lines shrunk that far would run together into a grey blob.
    set(drawing ${KVORNEL_PICTURES_DIR}/mainicon${size}.pbm)
    if(NOT EXISTS ${drawing})
        set(drawing ${KVORNEL_PICTURES_DIR}/mainicon.pbm)
    endif()
    kvornel_icon_png(${drawing} ${size} -scale ${icon})
    install(FILES ${icon}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME kvornel.png)
    list(APPEND KVORNEL_PACKAGING_FILES ${icon})
endforeach()
# The scalable copy, drawn from the icon at the drawing's own size.
add_executable(kvornel_svg_icon ${CMAKE_CURRENT_LIST_DIR}/svg_icon.cpp)
target_link_libraries(kvornel_svg_icon PRIVATE Qt6::Gui kvornel_build_flags)
set_target_properties(kvornel_svg_icon PROPERTIES AUTOMOC OFF)
set(icon ${KVORNEL_PACKAGING_OUTPUT}/kvornel.svg)
add_custom_command(OUTPUT ${icon}
    COMMAND kvornel_svg_icon ${KVORNEL_PACKAGING_OUTPUT}/kvornel-32.png ${icon}
    DEPENDS kvornel_svg_icon ${KVORNEL_PACKAGING_OUTPUT}/kvornel-32.png
    COMMENT "Writing the scalable icon"
    VERBATIM)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
list(APPEND KVORNEL_PACKAGING_FILES ${icon})

# The manual page and the changes, compressed as Debian keeps them: at the
# highest level and without a time stamp, so that each build gives the same bytes.
find_program(KVORNEL_GZIP gzip REQUIRED)
function(kvornel_install_compressed source name destination)
    set(compressed ${KVORNEL_PACKAGING_OUTPUT}/${name})
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${KVORNEL_GZIP} -9 -n -c ${source} > ${compressed}
        DEPENDS ${source}
        COMMENT "Compressing ${name}")
    install(FILES ${compressed} DESTINATION ${destination} ${ARGN})
    set(KVORNEL_PACKAGING_FILES ${KVORNEL_PACKAGING_FILES} ${compressed} PARENT_SCOPE)
endfunction()
kvornel_install_compressed(${CMAKE_CURRENT_LIST_DIR}/kvornel.1 kvornel.1.gz
    ${CMAKE_INSTALL_MANDIR}/man1)
kvornel_install_compressed(${PROJECT_SOURCE_DIR}/CHANGELOG.md changelog.gz ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The Debian package's own changes and the lintian tags it answers for go into
# the package only, not into an install of the build.
kvornel_install_compressed(${CMAKE_CURRENT_LIST_DIR}/changelog changelog.Debian.gz
    ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kvornel
    COMPONENT debian EXCLUDE_FROM_ALL)
add_custom_target(kvornel_packaging_files ALL DEPENDS ${KVORNEL_PACKAGING_FILES})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvornel)
set(CPACK_PACKAGE_VENDOR "Kvornel maintainers")
set(CPACK_PACKAGE_CONTACT "${KVORNEL_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kvornel.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "self-confidence questionnaire in Russian")
set(CPACK_PACKAGE_DESCRIPTION "Кворнел shows thirty statements about everyday behaviour one at a time,
and for each the user chooses how well it describes them. The last screen
paints the score on a coloured quarter-circle scale of 120 points with a
legend. The texts are in Russian.")
set(CPACK_STRIP_FILES ON)
# The modes Debian's tools give, whatever the builder's umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# One package of everything, the Debian-only files included.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links; the window needs the
# X11 platform plugin, which Qt loads at run time, and the font the design's
# font is mapped to, neither of which it can see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# On a Wayland desktop the window runs natively only with Qt's Wayland plugin;
# without it, it falls back to XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
