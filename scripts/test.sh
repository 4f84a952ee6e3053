#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite under one
# Xvfb display and a private session bus; prints CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build=${BUILD_DIR:-build}
exec dbus-run-session -- bash scripts/test-session.sh "$build"
