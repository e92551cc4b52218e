# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes, beside the built page, what makes it installable and keeps it
# offline when it is served: the manifest, its icons and the service worker,
# whose cache is named after the digest of the files it keeps.
#   cmake -DPAGE=<index.html> -DMANIFEST=... -DWORKER=... -DICONS=<icon_192.png;icon_512.png> -P offline_files.cmake
get_filename_component(folder ${PAGE} DIRECTORY)
file(COPY ${MANIFEST} ${ICONS} DESTINATION ${folder})
set(digests "")
foreach(kept ${PAGE} ${MANIFEST} ${ICONS})
    file(SHA256 ${kept} digest)
    string(APPEND digests ${digest})
endforeach()
string(SHA256 KVORNEL_OFFLINE_VERSION "${digests}")
string(SUBSTRING ${KVORNEL_OFFLINE_VERSION} 0 16 KVORNEL_OFFLINE_VERSION)
configure_file(${WORKER} ${folder}/service_worker.js @ONLY)
