#!/usr/bin/env bash
# Installs what the project needs, checks the formatting, builds everything with warnings as
# errors with g++ and with clang, and runs every test of both builds; then runs the tests
# without a display under AddressSanitizer and UndefinedBehaviorSanitizer, and those of the
# dive's threads and of the command line under ThreadSanitizer (g++ builds of the test
# programs only: the warnings are the first builds' job).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh -DZOLVANE_WERROR=ON -DZOLVANE_TESTS=ON -DZOLVANE_BENCH=ON
CXX=clang++ BUILD_DIR=build-clang scripts/build.sh -DZOLVANE_WERROR=ON -DZOLVANE_TESTS=ON -DZOLVANE_BENCH=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"
ctest --test-dir build-clang --output-on-failure -j "$(nproc)"

lean=(-DZOLVANE_TESTS=ON -DZOLVANE_BENCH=OFF -DZOLVANE_GUI=OFF)
export UBSAN_OPTIONS=print_stacktrace=1
CXX=g++ BUILD_DIR=build-asan scripts/build.sh "${lean[@]}" -DZOLVANE_SANITIZE=address,undefined
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
CXX=g++ BUILD_DIR=build-tsan TARGETS="test_search test_cli" scripts/build.sh "${lean[@]}" -DZOLVANE_SANITIZE=thread
# Without address-space randomisation: the ThreadSanitizer of g++ 12 cannot place its
# shadow memory beside the wider randomisation of newer kernels.
setarch "$(uname -m)" -R ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" -L 'search|cli'
