#!/usr/bin/env bash
# Installs what the project needs, builds everything with warnings as errors and runs every
# test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DZOLVANE_WERROR=ON -DZOLVANE_TESTS=ON -DZOLVANE_BENCH=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"
