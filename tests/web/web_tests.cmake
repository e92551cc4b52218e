# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web build (make web) in the system's headless Chromium and Firefox,
# driven by puppeteer-core, and WebKit, driven by selenium-webdriver, from
# npm at the lock file's versions; no browser is downloaded. Included from the Linux build's tests; a test whose page is
# not built is skipped.
set(KVORNEL_WEB_BUILD_DIR ${PROJECT_BINARY_DIR}/web CACHE PATH "Where `make web` puts the web build")
set(KVORNEL_WEB_TOOLS ${CMAKE_CURRENT_BINARY_DIR}/web-tools)
set(KVORNEL_WEB_SCRIPTS ${CMAKE_CURRENT_LIST_DIR})

add_test(NAME web_tools COMMAND ${KVORNEL_WEB_SCRIPTS}/install_tools.sh ${KVORNEL_WEB_TOOLS})
set_tests_properties(web_tools PROPERTIES FIXTURES_SETUP web TIMEOUT 300)

set(KVORNEL_WEB_TEST_NAMES)
foreach(suite layer_rules layer_keys)
    add_test(NAME test_web_${suite} COMMAND node ${KVORNEL_WEB_SCRIPTS}/layer_suite.cjs
        ${KVORNEL_WEB_BUILD_DIR}/tests/web/test_${suite}.html)
    list(APPEND KVORNEL_WEB_TEST_NAMES test_web_${suite})
endforeach()
# The program's page: by clicks, keyboard and touch, what a screen reader is
# given, the result at twice the resolution, from the start or after a zoom,
# the page from a web server, and in a browser that has no DecompressionStream.
foreach(run clicks keyboard touch accessibility sharp zoomed served own_inflate)
    add_test(NAME test_web_${run} COMMAND node ${KVORNEL_WEB_SCRIPTS}/end_to_end.cjs ${run}
        ${KVORNEL_WEB_BUILD_DIR}/index.html ${PROJECT_SOURCE_DIR}/resources/strings.txt)
    list(APPEND KVORNEL_WEB_TEST_NAMES test_web_${run})
endforeach()
# The result of 60 points against the Qt build's picture of it.
add_test(NAME test_web_reference COMMAND node ${KVORNEL_WEB_SCRIPTS}/end_to_end.cjs reference
    ${KVORNEL_WEB_BUILD_DIR}/index.html ${PROJECT_SOURCE_DIR}/resources/strings.txt
    ${PROJECT_SOURCE_DIR}/tests/result/reference/result_60.png)
list(APPEND KVORNEL_WEB_TEST_NAMES test_web_reference)
# The intro, a statement and the result against Chromium's own pictures.
add_test(NAME test_web_screens COMMAND node ${KVORNEL_WEB_SCRIPTS}/end_to_end.cjs screens
    ${KVORNEL_WEB_BUILD_DIR}/index.html ${PROJECT_SOURCE_DIR}/resources/strings.txt
    ${PROJECT_SOURCE_DIR}/tests/result/reference/chromium)
list(APPEND KVORNEL_WEB_TEST_NAMES test_web_screens)
add_test(NAME test_web_error_box COMMAND node ${KVORNEL_WEB_SCRIPTS}/end_to_end.cjs error_box
    ${KVORNEL_WEB_BUILD_DIR}/tests/web/error_box_page.html ${PROJECT_SOURCE_DIR}/resources/strings.txt)
list(APPEND KVORNEL_WEB_TEST_NAMES test_web_error_box)
# A browser that cannot run the test: the page says why, in the page.
add_test(NAME test_web_start_failure COMMAND node ${KVORNEL_WEB_SCRIPTS}/start_failure.cjs
    ${KVORNEL_WEB_BUILD_DIR}/index.html ${KVORNEL_WEB_BUILD_DIR}/site/index.html)
list(APPEND KVORNEL_WEB_TEST_NAMES test_web_start_failure)
# The window the page is built with: painted before the program runs, and
# taken over by it with nothing changed on the screen or for screen readers.
add_test(NAME test_web_first_window COMMAND node ${KVORNEL_WEB_SCRIPTS}/first_window.cjs
    ${KVORNEL_WEB_BUILD_DIR}/index.html)
list(APPEND KVORNEL_WEB_TEST_NAMES test_web_first_window)
# The page's main landmark around the window, and its level-1 heading.
add_test(NAME test_web_landmarks COMMAND node ${KVORNEL_WEB_SCRIPTS}/landmarks.cjs
    ${KVORNEL_WEB_BUILD_DIR}/index.html)
list(APPEND KVORNEL_WEB_TEST_NAMES test_web_landmarks)
# Served from this machine: installable, and whole with the network off.
add_test(NAME test_web_offline COMMAND node ${KVORNEL_WEB_SCRIPTS}/offline.cjs
    ${KVORNEL_WEB_BUILD_DIR}/index.html ${PROJECT_SOURCE_DIR}/resources/mainicon.pbm)
list(APPEND KVORNEL_WEB_TEST_NAMES test_web_offline)
# The served site: a whole test with its program fetched from beside the
# page, installable, and whole with the network off.
add_test(NAME test_web_site COMMAND node ${KVORNEL_WEB_SCRIPTS}/end_to_end.cjs site
    ${KVORNEL_WEB_BUILD_DIR}/site/index.html ${PROJECT_SOURCE_DIR}/resources/strings.txt)
add_test(NAME test_web_site_offline COMMAND node ${KVORNEL_WEB_SCRIPTS}/offline.cjs
    ${KVORNEL_WEB_BUILD_DIR}/site/index.html ${PROJECT_SOURCE_DIR}/resources/mainicon.pbm servedOnly)
list(APPEND KVORNEL_WEB_TEST_NAMES test_web_site test_web_site_offline)
# A visitor who comes back after a new build gets it, from either folder.
add_test(NAME test_web_returning_visitor COMMAND node ${KVORNEL_WEB_SCRIPTS}/returning_visitor.cjs
    ${KVORNEL_WEB_BUILD_DIR})
add_test(NAME test_web_site_returning_visitor COMMAND node ${KVORNEL_WEB_SCRIPTS}/returning_visitor.cjs
    ${KVORNEL_WEB_BUILD_DIR}/site)
list(APPEND KVORNEL_WEB_TEST_NAMES test_web_returning_visitor test_web_site_returning_visitor)
# The page's own inflater, for a browser that cannot inflate the module.
add_test(NAME test_web_inflate COMMAND node ${KVORNEL_WEB_SCRIPTS}/inflate.cjs
    ${PROJECT_SOURCE_DIR}/platform/web/inflate.js)
list(APPEND KVORNEL_WEB_TEST_NAMES test_web_inflate)
# The browser's focus ring after Tab, an arrow and Shift+Tab, and nothing else changed.
add_test(NAME test_web_focus_mark COMMAND node ${KVORNEL_WEB_SCRIPTS}/focus_mark.cjs
    ${KVORNEL_WEB_BUILD_DIR}/index.html)
list(APPEND KVORNEL_WEB_TEST_NAMES test_web_focus_mark)
set_tests_properties(${KVORNEL_WEB_TEST_NAMES} PROPERTIES
    FIXTURES_REQUIRED web TIMEOUT 300 SKIP_RETURN_CODE 77
    ENVIRONMENT "NODE_PATH=${KVORNEL_WEB_TOOLS}/node_modules;KVORNEL_WEB_BUILD_DIR=${KVORNEL_WEB_BUILD_DIR};KVORNEL_PRINT_LAYOUT=$<TARGET_FILE:kvornel_print_layout>")

# Firefox ESR, driven over WebDriver BiDi, and WebKit (MiniBrowser, the
# WebKitGTK of Safari's engine), over W3C WebDriver in a private Xvfb. In
# each, the layer's suites, and a whole test by clicks and one by keyboard,
# each ending on its score on the canvas. Besides, in Firefox: the focus
# mark, and the window the page is built with, taken over with nothing
# changed on the screen (the accessibility tree is left to Chromium); in
# WebKit: the text at a minimum font size of 24 px, and every box of the
# window against Chromium's.
add_test(NAME test_firefox_focus_mark COMMAND node ${KVORNEL_WEB_SCRIPTS}/focus_mark.cjs
    ${KVORNEL_WEB_BUILD_DIR}/index.html)
add_test(NAME test_firefox_first_window COMMAND node ${KVORNEL_WEB_SCRIPTS}/first_window.cjs
    ${KVORNEL_WEB_BUILD_DIR}/index.html)
set(KVORNEL_firefox_TEST_NAMES test_firefox_focus_mark test_firefox_first_window)
add_test(NAME test_webkit_text_grows COMMAND node ${KVORNEL_WEB_SCRIPTS}/text_grows.cjs
    ${KVORNEL_WEB_BUILD_DIR}/index.html "a minimum font size of 24 px")
add_test(NAME test_webkit_control_boxes COMMAND node ${KVORNEL_WEB_SCRIPTS}/control_boxes.cjs
    ${KVORNEL_WEB_BUILD_DIR}/index.html ${PROJECT_SOURCE_DIR}/resources/strings.txt)
set(KVORNEL_webkit_TEST_NAMES test_webkit_text_grows test_webkit_control_boxes)
foreach(browser firefox webkit)
    foreach(suite layer_rules layer_keys)
        add_test(NAME test_${browser}_${suite} COMMAND node ${KVORNEL_WEB_SCRIPTS}/layer_suite.cjs
            ${KVORNEL_WEB_BUILD_DIR}/tests/web/test_${suite}.html)
        list(APPEND KVORNEL_${browser}_TEST_NAMES test_${browser}_${suite})
    endforeach()
    foreach(run clicks keyboard)
        add_test(NAME test_${browser}_${run} COMMAND node ${KVORNEL_WEB_SCRIPTS}/end_to_end.cjs ${run}
            ${KVORNEL_WEB_BUILD_DIR}/index.html ${PROJECT_SOURCE_DIR}/resources/strings.txt)
        list(APPEND KVORNEL_${browser}_TEST_NAMES test_${browser}_${run})
    endforeach()
    set_tests_properties(${KVORNEL_${browser}_TEST_NAMES} PROPERTIES
        FIXTURES_REQUIRED web TIMEOUT 300 SKIP_RETURN_CODE 77
        ENVIRONMENT "NODE_PATH=${KVORNEL_WEB_TOOLS}/node_modules;KVORNEL_WEB_BUILD_DIR=${KVORNEL_WEB_BUILD_DIR};KVORNEL_WEB_BROWSER=${browser};KVORNEL_PRINT_LAYOUT=$<TARGET_FILE:kvornel_print_layout>")
endforeach()
# axe-core's WCAG 2.2 AA and best-practice rules on every screen, desktop and phone.
add_test(NAME test_web_axe COMMAND node ${KVORNEL_WEB_SCRIPTS}/axe_check.cjs
    ${KVORNEL_WEB_BUILD_DIR}/index.html ${PROJECT_SOURCE_DIR}/resources/strings.txt)
set_tests_properties(test_web_axe PROPERTIES
    FIXTURES_REQUIRED web TIMEOUT 300 SKIP_RETURN_CODE 77
    ENVIRONMENT "NODE_PATH=${KVORNEL_WEB_TOOLS}/node_modules;KVORNEL_WEB_BUILD_DIR=${KVORNEL_WEB_BUILD_DIR}")
# The page on two phones by touch alone, and with text the visitor enlarges,
# checked on every screen from the geometry the page reports.
foreach(run phone text_grows)
    add_test(NAME test_web_${run} COMMAND node ${KVORNEL_WEB_SCRIPTS}/${run}.cjs
        ${KVORNEL_WEB_BUILD_DIR}/index.html)
    set_tests_properties(test_web_${run} PROPERTIES
        FIXTURES_REQUIRED web TIMEOUT 300 SKIP_RETURN_CODE 77
        ENVIRONMENT "NODE_PATH=${KVORNEL_WEB_TOOLS}/node_modules;KVORNEL_WEB_BUILD_DIR=${KVORNEL_WEB_BUILD_DIR}")
endforeach()

# The page in Chromium, in an X session, with the real Orca, by keyboard
# alone: what Orca says of each statement, option and the result.
add_test(NAME test_web_screen_reader COMMAND ${KVORNEL_WEB_SCRIPTS}/screen_reader.sh
    ${KVORNEL_WEB_BUILD_DIR}/index.html ${PROJECT_SOURCE_DIR}/resources/strings.txt)
set_tests_properties(test_web_screen_reader PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77)
