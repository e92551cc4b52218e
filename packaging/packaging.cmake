# Installs the program as a desktop application and builds its Debian package.
# Only the program, its desktop entry and its icon are installed; the static
# libraries, the tests and the tools stay in the build tree.
include(GNUInstallDirs)

# Installing and packaging take what the build made and never start a build
# themselves, so that the package holds the binaries the tests ran.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS kvornel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/kvornel.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The PBM in resources/ stays the one picture of the icon: a small host tool
# writes the PNG files the icon theme needs at build time. Besides the 32x32
# original, copies with each pixel doubled and quadrupled spare launchers that
# show large icons from blurring the small one when they enlarge it.
add_executable(kvornel_png_icon ${CMAKE_CURRENT_LIST_DIR}/png_icon.cpp)
target_link_libraries(kvornel_png_icon PRIVATE Qt6::Gui)
set_target_properties(kvornel_png_icon PROPERTIES AUTOMOC OFF)

set(KVORNEL_ICON_SOURCE ${PROJECT_SOURCE_DIR}/resources/mainicon.pbm)
set(KVORNEL_ICON_FOLDER ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${KVORNEL_ICON_FOLDER})
set(KVORNEL_ICONS)
foreach(size 32 64 128)
    set(icon ${KVORNEL_ICON_FOLDER}/kvornel-${size}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND kvornel_png_icon ${KVORNEL_ICON_SOURCE} ${icon} ${size}
        DEPENDS kvornel_png_icon ${KVORNEL_ICON_SOURCE}
        COMMENT "Writing the ${size}x${size} icon"
        VERBATIM)
    install(FILES ${icon}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME kvornel.png)
    list(APPEND KVORNEL_ICONS ${icon})
endforeach()
add_custom_target(kvornel_icons ALL DEPENDS ${KVORNEL_ICONS})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvornel)
set(CPACK_PACKAGE_VENDOR "Kvornel maintainers")
set(CPACK_PACKAGE_CONTACT "Kvornel maintainers <maintainers@users.noreply.c-seed-46408a84.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "self-confidence questionnaire in Russian")
set(CPACK_PACKAGE_DESCRIPTION "Кворнел shows thirty statements about everyday behaviour one at a time,
and for each the user chooses how well it describes them. The last screen
paints the score on a coloured quarter-circle scale of 120 points with a
legend. The texts are in Russian.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links; the window needs the
# X11 platform plugin, which Qt loads at run time, and the font the design's
# font is mapped to, neither of which it can see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
include(CPack)
