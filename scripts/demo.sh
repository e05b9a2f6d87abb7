#!/usr/bin/env bash
# Installs what the programs need, builds them (no tests, no benchmarks), writes a sample
# tree and runs dives on it; with a display it then opens the desktop program on the results.
# Every command is shown as it can be pasted into a shell.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh programs
scripts/build.sh -DZOLVANE_TESTS=OFF -DZOLVANE_BENCH=OFF
if [ ! -x build/zolvane-dive ]; then
  echo "zolvane-dive was not built; see the build output above."
  exit 1
fi
python3 scripts/make_sample.py sample
# The demo keeps its settings apart from the user's.
export ZOLVANE_HOME="$PWD/sample/.settings"
echo
echo "The sample tree is in sample/; its settings are in \$ZOLVANE_HOME. To try the same dives:"
# An argument as a shell reads it back: in single quotes when it holds anything special.
quote() {
  case "$1" in
    '' | *[[:space:]\'\"\\\$\`\!\&\|\;\(\)\<\>\*\?\#\~\[\]\{\}]*) printf "'%s'" "${1//\'/\'\\\'\'}" ;;
    *) printf '%s' "$1" ;;
  esac
}
echo "  export ZOLVANE_HOME=$(quote "$ZOLVANE_HOME")"
run() {
  echo
  printf '$ build/zolvane-dive'
  for arg in "$@"; do printf ' %s' "$(quote "$arg")"; done
  echo
  build/zolvane-dive "$@" || echo "(exit status $?)"
}
# A Japanese keyword, found in the texts and inside the LZH and ZIP archives (and in the
# LZH archive inside the ZIP archive).
run 検索 sample
# An expression: files that mention 検索 but not 削除 or 会議.
run -e "検索 && ! ( 削除 || 会議 )" sample
# Full-width and half-width forms are one with the fuzzy search method.
run -m ファジー zolvane sample
# Files with hits, and a count per file.
run -l 手順 sample
run -c 検索 sample
# The result list as a tree, with the search log on stderr.
run --format rows --log 手順 sample

# With a display, the desktop program opens on the results of the first dive.
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/zolvane ]; then
  build/zolvane-dive --save "$PWD/sample/results.tax" 検索 sample >/dev/null || true
  echo
  echo "\$ build/zolvane $(quote "$PWD/sample/results.tax")"
  exec build/zolvane "$PWD/sample/results.tax"
fi
echo
echo "No display (DISPLAY and WAYLAND_DISPLAY are empty): the desktop program build/zolvane was not started."
