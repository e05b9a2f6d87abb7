#!/usr/bin/env bash
# Installs the Debian packages Zolvane needs.
#
# usage: scripts/install-deps.sh [programs]
#   programs  only what building and running the programs needs (the demo's set)
#   (none)    that, and what the tests and benchmarks need as well
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libarchive-dev
  # the desktop program, and Japanese fonts for it
  libwxgtk3.2-dev libgtk-3-dev libx11-dev fonts-noto-cjk
  wx3.2-i18n # wx's own texts (help window, stock buttons) in the user's language
  python3 # the sample tree of the demo, the test fixtures
  # the desktop's file types and default applications, which opening a result asks for
  xdg-utils file
)
if [ "${1:-}" != programs ]; then
  packages+=(
    clang clang-format
    libgtest-dev libbenchmark-dev
    # a virtual display with a window manager for the desktop program's tests
    xvfb xauth openbox
    # archive tools that the tests use to make their fixtures
    libarchive-tools jlha-utils default-jre-headless lhasa zip unzip
    # the checks of the installed desktop entry and tag file type
    desktop-file-utils shared-mime-info libglib2.0-bin
    time # the peak-memory benchmark
    # the command line's options beside grep's and rg's, its JSON read back
    ripgrep jq
    # the Debian package: its dependencies, metadata check and manual page
    dpkg-dev appstream man-db groff-base
  )
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
