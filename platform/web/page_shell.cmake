# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a page's shell for the emscripten linker at build time, once the
# page's font and icon are written: the template with the layer's style
# sheet, the font's @font-face rule and family, the icon links and the
# page's own scripts put in its @KVORNEL_LAYER_CSS@, @KVORNEL_WEB_FONT_FACE@,
# @KVORNEL_WEB_FONT_FAMILY@, @KVORNEL_WEB_ICON_LINK@, @KVORNEL_START_FAILURE_JS@,
# @KVORNEL_OFFLINE_JS@ and @KVORNEL_START_PROGRAM_JS@.
#   cmake -DTEMPLATE=... -DOUTPUT=... -DLAYER_CSS=... -DFONT_CSS=... -DFONT_FAMILY=...
#         -DICON_LINKS=... -P page_shell.cmake
# The page's scripts are start_failure.js, offline.js and start_program.js
# beside this file.
file(READ ${TEMPLATE} shell)
file(READ ${LAYER_CSS} KVORNEL_LAYER_CSS)
file(READ ${FONT_CSS} KVORNEL_WEB_FONT_FACE)
file(READ ${ICON_LINKS} KVORNEL_WEB_ICON_LINK)
file(READ ${CMAKE_CURRENT_LIST_DIR}/start_failure.js KVORNEL_START_FAILURE_JS)
file(READ ${CMAKE_CURRENT_LIST_DIR}/offline.js KVORNEL_OFFLINE_JS)
file(READ ${CMAKE_CURRENT_LIST_DIR}/start_program.js KVORNEL_START_PROGRAM_JS)
set(KVORNEL_WEB_FONT_FAMILY "${FONT_FAMILY}")
string(CONFIGURE "${shell}" shell @ONLY)
file(WRITE ${OUTPUT} "${shell}")
