# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a served site's page from the one-file page: the same page, first
# window and font included, whose waiting program is a reference to the
# program's script beside it instead of the script itself, with a preload of
# its module, so that both are fetched at once when the page starts them.
#   cmake -DPAGE=<one-file page> -DPROGRAM=<the program's script's file name> -DOUTPUT=... -P site_page.cmake
# The module is the script's name with .wasm for .js.
set(open "<template id=\"kv-program\">")
set(close "</template>")
file(READ ${PAGE} page)
string(FIND "${page}" "${open}" start)
string(FIND "${page}" "${close}" end REVERSE)
if(start LESS 0 OR end LESS start)
    message(FATAL_ERROR "${PAGE} has no program waiting in ${open}")
endif()
string(LENGTH "${open}" length)
math(EXPR start "${start} + ${length}")
string(SUBSTRING "${page}" 0 ${start} before)
string(SUBSTRING "${page}" ${end} -1 after)
string(REGEX REPLACE "\\.js$" ".wasm" module "${PROGRAM}")
file(WRITE ${OUTPUT} "${before}
<link rel=\"preload\" href=\"${module}\" as=\"fetch\" type=\"application/wasm\" crossorigin>
<script src=\"${PROGRAM}\"></script>
${after}")
