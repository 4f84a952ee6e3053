#!/usr/bin/env bash
# Builds the Debian package vellora_<version>_<arch>.deb in $BUILD_DIR
# (default: build-package) from a release build without tests or
# benchmarks, and prints its control fields.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build-package}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DVELLORA_BUILD_TESTS=OFF -DVELLORA_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/vellora_*.deb)
dpkg-deb -I "$deb"
echo "$deb"
