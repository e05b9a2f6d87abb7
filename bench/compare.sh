#!/usr/bin/env bash
# Compares zolvane-dive with ripgrep, ugrep, GNU grep and a single-thread memchr scan on a
# generated Shift-JIS corpus and prints Markdown tables (saved in /tmp/zolvane-bench-<mb>.md).
# Runs on demand only; the normal test run never calls it.
#
# usage: bench/compare.sh [--mb N] [--files N] [--archives K] [--small-mb N] [--rounds N]
#                         [--modes LIST] [--build DIR] [--no-install]
#   --mb N        corpus size in MB (default 400, in 2,000 documents); cached in /tmp/zolvane-corpus-N
#   --files N     documents in the corpus instead of 5 per MB (--mb 400 --files 100000: 4 KB each)
#   --archives K  archives, half LZH half ZIP (default one per 100 documents, at most 20)
#   --small-mb N  second corpus size for the memory table (default a quarter of --mb, at least 5)
#   --rounds N    timed runs per tool, in alternating order (default 5)
#   --modes LIST  comma-separated: ascii,japanese,nocase,fuzzy,expr,arc-zip,arc-lzh,many,common
#   --build DIR   build folder (default build, as scripts/build.sh uses)
#   --no-install  do not install the comparison tools
set -euo pipefail
cd "$(dirname "$0")/.."

mb=400 files="" archives="" small="" rounds=5 modes="" build=build install=1
while [ $# -gt 0 ]; do
  case "$1" in
    --mb) mb=$2; shift 2 ;;
    --files) files=$2; shift 2 ;;
    --archives) archives=$2; shift 2 ;;
    --small-mb) small=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --modes) modes=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --no-install) install=0; shift ;;
    *) sed -n '2,/^set /p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done
[ -n "$small" ] || small=$(( mb / 4 > 5 ? mb / 4 : 5 ))

# The tools compared against; only this script needs them, so they are not in install-deps.sh.
install_tools() {
  local packages=(ripgrep ugrep grep time python3) missing=() sudo=""
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds the two programs measured here, in the configuration scripts/build.sh uses.
build_programs() {
  cmake -S . -B "$build" >/dev/null
  cmake --build "$build" -j "$(nproc)" --target memchr_scan
  dive_state=built
  local targets
  targets=$(cmake --build "$build" --target help)
  if ! grep -q '^\.\.\. zolvane-dive$' <<<"$targets"; then
    dive_state="not built"
  elif ! cmake --build "$build" -j "$(nproc)" --target zolvane-dive; then
    echo "compare.sh: zolvane-dive did not build; its rows are left out" >&2
    dive_state="did not build"
  fi
}

# The main corpus takes --files and --archives; the memory table's smaller one does not.
corpus() {
  local dir=/tmp/zolvane-corpus-$1 shape=()
  if [ "$1" = "$mb" ]; then
    [ -n "$files" ] && { dir+=-f$files; shape+=(--files "$files"); }
    [ -n "$archives" ] && { dir+=-a$archives; shape+=(--archives "$archives"); }
  fi
  python3 bench/make_corpus.py --out "$dir" --mb "$1" "${shape[@]}" --reuse >&2
  echo "$dir"
}

[ "$install" -eq 1 ] && install_tools
dive_state=""
build_programs
main_corpus=$(corpus "$mb")
memory_corpora=("$main_corpus")
if [ "$small" != "$mb" ]; then
  small_corpus=$(corpus "$small")
  memory_corpora+=("$small_corpus")
fi

report=/tmp/zolvane-bench-$mb.md
args=(--corpus "$main_corpus" --build "$build" --rounds "$rounds" --memory "${memory_corpora[@]}")
[ -n "$modes" ] && args+=(--modes "$modes")
[ "$dive_state" != built ] && args+=(--dive-missing "$dive_state")
python3 bench/compare.py "${args[@]}" | tee "$report"
echo "saved in $report" >&2
