#!/usr/bin/env bash
# Installs what the project needs, builds, writes a sample tree and runs dives on it; with a
# display it then opens the desktop program on the results.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ ! -x build/zolvane-dive ]; then
  echo "zolvane-dive was not built; see the build output above."
  exit 1
fi
python3 scripts/make_sample.py sample
# The demo keeps its settings apart from the user's.
export ZOLVANE_HOME="$PWD/sample/.settings"
run() {
  echo
  echo "\$ zolvane-dive $*"
  build/zolvane-dive "$@" || true
}
# A Japanese keyword, found in the texts and inside the LZH and ZIP archives (and in the
# LZH archive inside the ZIP archive).
run -a sample 検索
# An expression: files that mention 検索 but not 削除 or 会議.
run -a sample -e "検索 && ! ( 削除 || 会議 )"
# Full-width and half-width forms are one with the fuzzy search method.
run -a sample -m ファジー zolvane
# The result list as a tree, with the search log.
run -a sample --format rows --log 手順

# With a display, the desktop program opens on the results of the first dive.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/zolvane ]; then
  build/zolvane-dive -a sample --save "$PWD/sample/results.tax" 検索 >/dev/null || true
  echo
  echo "\$ zolvane sample/results.tax"
  exec build/zolvane "$PWD/sample/results.tax"
fi
echo
echo "No display (DISPLAY and WAYLAND_DISPLAY are empty): the desktop program build/zolvane was not started."
