#!/usr/bin/env bash
# Configures and builds (optimised with debug info) into build/, or into the folder named by
# BUILD_DIR; only the targets named in TARGETS when it is set. Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BUILD_DIR:-build}"
cmake -S . -B "$dir" "$@" >/dev/null
targets=()
for target in ${TARGETS:-}; do
  targets+=(--target "$target")
done
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
