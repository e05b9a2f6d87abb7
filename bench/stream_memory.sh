#!/usr/bin/env bash
# Peak memory of zolvane-dive printing many hit lines in grep format, next to the same dive
# finding nothing (the idle figure), the same hits kept for the result list (--format rows),
# and ripgrep on the same files when it is installed. Runs on demand only.
#
# usage: bench/stream_memory.sh [--lines N] [--rounds N] [--build DIR]
#   --lines N   hit lines in the tree (default 1000000, in 10 files)
#   --rounds N  runs per row; the table gives the median (default 5)
#   --build DIR build folder with zolvane-dive (default build)
set -euo pipefail
cd "$(dirname "$0")/.."

lines=1000000 rounds=5 build=build
while [ $# -gt 0 ]; do
  case "$1" in
    --lines) lines=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) sed -n '2,/^set /p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done
[ -x /usr/bin/time ] || { echo "stream_memory.sh needs GNU time (Debian package time)" >&2; exit 2; }
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target zolvane-dive >/dev/null
dive="$PWD/$build/zolvane-dive"

work=$(mktemp -d /tmp/zolvane-stream-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree" "$work/home"
# Ten files of CP932 lines; every line holds the keyword once.
python3 - "$work/tree" "$lines" <<'PY'
import sys
folder, total = sys.argv[1], int(sys.argv[2])
line = "検索の対象になる行です streamed hit line\r\n".encode("cp932")
per_file = total // 10
for i in range(10):
    count = per_file + (total - per_file * 10 if i == 9 else 0)
    with open(f"{folder}/f{i}.txt", "wb") as out:
        out.write(line * count)
PY
export ZOLVANE_HOME="$work/home" TMPDIR="$work"

# Peak RSS in KB and wall seconds of one run, its output thrown away; the hit count is
# checked once per row.
peak() { /usr/bin/time -f "%M %e" -o "$work/rss" "$@" >/dev/null 2>"$work/err" || true; tail -n 1 "$work/rss"; }
count() { { "$@" 2>/dev/null || true; } | wc -l; }
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

row() {
  local name=$1 expect=$2; shift 2
  local got; got=$(count "$@")
  local rss=() secs=() run
  for _ in $(seq "$rounds"); do
    run=$(peak "$@")
    rss+=("${run% *}")
    secs+=("${run#* }")
  done
  printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$got" "$expect" "$(printf '%s\n' "${rss[@]}" | median)" \
    "$(printf '%s\n' "${secs[@]}" | median)"
}

{
  row "zolvane-dive, nothing found (idle)" 0 "$dive" -a "$work/tree" nowhere-in-the-text
  row "zolvane-dive, grep format (streamed)" "$lines" "$dive" -a "$work/tree" streamed
  row "zolvane-dive --format rows (kept)" "$((lines + 11))" "$dive" -a "$work/tree" --format rows streamed
  if command -v rg >/dev/null; then
    row "rg -j1, nothing found (idle)" 0 rg -j1 --no-config nowhere-in-the-text "$work/tree"
    row "rg -j1, hit lines" "$lines" rg -j1 --no-config streamed "$work/tree"
  fi
} >"$work/rows"

idle=$(awk -F'\t' 'NR==1 {print $4}' "$work/rows")
echo "Peak RSS, median of $rounds runs, $lines hit lines in 10 files (output to /dev/null)"
echo
echo "| run | lines printed | expected | peak RSS | × zolvane idle | wall time |"
echo "|---|---|---|---|---|---|"
awk -F'\t' -v idle="$idle" '{printf "| %s | %s | %s | %.1f MB | %.2f | %.2f s |\n", $1, $2, $3, $4 / 1024, $4 / idle, $5}' "$work/rows"
