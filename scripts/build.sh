#!/usr/bin/env bash
# Installs what is missing, then configures and builds Vellora in $BUILD_DIR
# (default: build) with all cores.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
cmake --build "$build" -j"$(nproc)"
