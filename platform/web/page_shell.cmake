# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a page's shell for the emscripten linker at build time, once the
# page's font and icon are written: the template with the layer's style
# sheet, the font's @font-face rule and the icon links put in its
# @KVORNEL_LAYER_CSS@, @KVORNEL_WEB_FONT_FACE@ and @KVORNEL_WEB_ICON_LINK@.
#   cmake -DTEMPLATE=... -DOUTPUT=... -DLAYER_CSS=... -DFONT_CSS=... -DICON_LINKS=... -P page_shell.cmake
file(READ ${TEMPLATE} shell)
file(READ ${LAYER_CSS} KVORNEL_LAYER_CSS)
file(READ ${FONT_CSS} KVORNEL_WEB_FONT_FACE)
file(READ ${ICON_LINKS} KVORNEL_WEB_ICON_LINK)
string(CONFIGURE "${shell}" shell @ONLY)
file(WRITE ${OUTPUT} "${shell}")
