#!/usr/bin/env bash
# Installs the Debian packages Zolvane needs to build, test and benchmark.
set -euo pipefail
packages=(
  build-essential cmake pkg-config clang clang-format
  libgtest-dev libbenchmark-dev
  libarchive-dev
  # the desktop program, and a virtual display with a window manager and Japanese fonts for its tests
  libwxgtk3.2-dev libgtk-3-dev libx11-dev xvfb xauth fonts-noto-cjk openbox
  # desktop integration: the checks of the installed desktop entry and tag file type
  desktop-file-utils shared-mime-info xdg-utils libglib2.0-bin
  # archive tools that the tests use to make their fixtures
  libarchive-tools jlha-utils default-jre-headless lhasa zip unzip python3
  # the desktop's file types, which opening a result asks for
  xdg-utils file
)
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
