#!/usr/bin/env bash
# Installs what the project needs, builds, and runs a dive.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ ! -x build/zolvane-dive ]; then
  echo "zolvane-dive is not there yet: the engine builds, the command-line dive comes next."
  exit 0
fi
