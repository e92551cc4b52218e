#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kvornel maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing.
#
#   scripts/install-deps.sh --program   what building and running the program needs (make run)
#   scripts/install-deps.sh [--all]     that, and what the tests, the benchmarks and
#                                       the package checks need (make test)
#
# Idempotent: when everything is present it installs nothing and needs no network.
set -euo pipefail

# Building the program and running it: the compiler and CMake, Qt's Widgets with
# its moc and rcc, the X connection's library (the window asks the X11 window
# manager about its frame), the X11 and Wayland platform plugins, the font
# the design's font maps to, and ImageMagick, which writes the icons from
# their drawings.
program_packages=(
  cmake g++ make
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev qt6-qpa-plugins qt6-wayland
  fonts-liberation2 imagemagick
)

# The tests, the benchmarks, the Debian package and its checks; ccache, which
# the build uses when present, makes the suite's rebuilds cheap.
test_packages=(
  ccache pkg-config locales
  xvfb xdotool wmctrl x11-utils openbox icewm librsvg2-bin
  weston dbus-daemon at-spi2-core python3-pyatspi orca
  desktop-file-utils appstream libxml2-utils dpkg-dev lintian man-db
  libbenchmark-dev
  # The layer suites' harness, header-only, for every backend.
  doctest-dev
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  # icotool packs the Windows icon; netpbm reads the pictures back in the tests.
  icoutils netpbm
  wine64 fonts-wine nsis unzip
  # The web page (make web, which opens it once in headless Chromium to
  # write its first window into it), its tests in Chromium, Firefox and
  # WebKit (WebKitGTK's WebDriver and MiniBrowser) and its bench; the page's
  # font is subset from fonts-liberation2.
  emscripten chromium firefox-esr webkit2gtk-driver python3-fonttools python3-brotli
)

case "${1:---all}" in
  --program) packages=("${program_packages[@]}") ;;
  --all)
    packages=("${program_packages[@]}" "${test_packages[@]}")
    # The web tests' and bench's tools come from npm, which a Node.js from
    # elsewhere brings along; Debian's npm is asked for only where there is
    # none, as it conflicts with such a Node.js.
    command -v npm >/dev/null || packages+=(npm)
    ;;
  *)
    echo "usage: $0 [--program | --all]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "$0: installing needs root, and this machine has no sudo." >&2
  echo "Run as root: apt-get install ${missing[*]}" >&2
  echo "or install sudo (apt-get install sudo, as root) and run this again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
