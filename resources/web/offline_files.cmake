# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes, into a folder the page is served from, what makes it installable
# and keeps it offline: the manifest, its icons and the service worker,
# which keeps the folder's files. The build's version is the digest of those
# files: it names the worker's cache, so that a new build brings a new
# worker, and the page shows it in its <meta name="version">.
#   cmake -DFOLDER=... -DKEPT=<index.html;...> -DMANIFEST=... -DWORKER=...
#         -DICONS=<icon_192.png;icon_512.png> -P offline_files.cmake
# KEPT names the files of the folder the page needs besides the manifest
# and the icons, the page (index.html) first.
set(version_meta "<meta name=\"version\" content=\"[^\"]*\">")
file(COPY ${MANIFEST} ${ICONS} DESTINATION ${FOLDER})
file(READ ${FOLDER}/index.html page)
string(REGEX MATCH "${version_meta}" found "${page}")
if(NOT found)
    message(FATAL_ERROR "${FOLDER}/index.html has no <meta name=\"version\">")
endif()
# The page's digest is taken without the version, which it then gets.
string(REGEX REPLACE "${version_meta}" "<meta name=\"version\" content=\"\">" page "${page}")
string(SHA256 digests "${page}")
set(names "")
foreach(kept ${KEPT} ${MANIFEST} ${ICONS})
    get_filename_component(name ${kept} NAME)
    list(APPEND names "'${name}'")
    if(NOT name STREQUAL "index.html")
        file(SHA256 ${FOLDER}/${name} digest)
        string(APPEND digests ${digest})
    endif()
endforeach()
string(SHA256 KVORNEL_OFFLINE_VERSION "${digests}")
string(SUBSTRING ${KVORNEL_OFFLINE_VERSION} 0 16 KVORNEL_OFFLINE_VERSION)
string(REPLACE "<meta name=\"version\" content=\"\">"
    "<meta name=\"version\" content=\"${KVORNEL_OFFLINE_VERSION}\">" page "${page}")
file(WRITE ${FOLDER}/index.html "${page}")
list(JOIN names ", " KVORNEL_OFFLINE_FILES)
configure_file(${WORKER} ${FOLDER}/service_worker.js @ONLY)
