#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite under one
# Xvfb display and a private session bus; prints CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build=${BUILD_DIR:-build}
# The round-trip suite reads the CommonMark examples from this npm package.
npm install --no-audit --no-fund --silent --prefix "$build/npm" commonmark-spec@0.31.2
status=0
dbus-run-session -- bash scripts/test-session.sh "$build" || status=$?
# The round-trip suite's survival counts, after CTest's summary.
grep -h '^roundtrip:' "$build/Testing/Temporary/LastTest.log" 2>/dev/null || true
exit "$status"
