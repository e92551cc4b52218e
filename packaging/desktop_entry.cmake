# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time: installs the desktop entry with Exec and TryExec set to
# the installed program's full path, so that the menu starts it from any
# prefix at once, ~/.local before ~/.local/bin is on PATH included.
#
# Expects KVORNEL_ENTRY_SOURCE (the entry in the sources), KVORNEL_ENTRY_BUILT
# (where to write the installed copy) and KVORNEL_BINDIR, KVORNEL_DATADIR
# (relative to the prefix).
set(program "${CMAKE_INSTALL_PREFIX}/${KVORNEL_BINDIR}/kvornel")

# An Exec argument with a reserved character is quoted, and inside the quotes
# ", `, $ and \ take a backslash; then, as in every string of the entry, each
# backslash is doubled.
set(command "${program}")
if(command MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" command "${command}")
    set(command "\"${command}\"")
endif()
string(REPLACE "\\" "\\\\" command "${command}")
string(REPLACE "\\" "\\\\" try_command "${program}")

file(STRINGS "${KVORNEL_ENTRY_SOURCE}" lines ENCODING UTF-8)
set(entry "")
foreach(line IN LISTS lines)
    if(line MATCHES "^Exec=")
        set(line "Exec=${command}")
    elseif(line MATCHES "^TryExec=")
        set(line "TryExec=${try_command}")
    endif()
    string(APPEND entry "${line}\n")
endforeach()
file(WRITE "${KVORNEL_ENTRY_BUILT}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${KVORNEL_DATADIR}/applications" TYPE FILE
    FILES "${KVORNEL_ENTRY_BUILT}")
