#!/usr/bin/env bash
# Installs what the project needs, checks the formatting, builds everything with warnings as
# errors with g++ and with clang, and runs every test of both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh -DZOLVANE_WERROR=ON -DZOLVANE_TESTS=ON -DZOLVANE_BENCH=ON
CXX=clang++ BUILD_DIR=build-clang scripts/build.sh -DZOLVANE_WERROR=ON -DZOLVANE_TESTS=ON -DZOLVANE_BENCH=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"
ctest --test-dir build-clang --output-on-failure -j "$(nproc)"
