# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tables of numbers written out by hand in tests/support, built into the
# C++ tests as text: the files the shell and JavaScript tests read, so each
# fact stays in one place. kvornel_written_tables(target) lets the target
# include "written_tables.h".
set(KVORNEL_WRITTEN_TABLES_DIR ${CMAKE_CURRENT_BINARY_DIR}/written_tables)
file(READ ${CMAKE_CURRENT_LIST_DIR}/scored_answers.txt KVORNEL_SCORED_ANSWERS)
file(READ ${CMAKE_CURRENT_LIST_DIR}/disc_boxes.txt KVORNEL_DISC_BOXES)
configure_file(${CMAKE_CURRENT_LIST_DIR}/written_tables_text.h.in
    ${KVORNEL_WRITTEN_TABLES_DIR}/written_tables_text.h @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/scored_answers.txt ${CMAKE_CURRENT_LIST_DIR}/disc_boxes.txt)

function(kvornel_written_tables target)
    target_include_directories(${target} PRIVATE ${KVORNEL_WRITTEN_TABLES_DIR})
endfunction()
