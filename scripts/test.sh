#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite (each test
# on its own Xvfb display) on a private session bus; prints CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
build=${BUILD_DIR:-build}
# The round-trip suite reads the CommonMark examples from this npm package.
npm install --no-audit --no-fund --silent --prefix "$build/npm" commonmark-spec@0.31.2
status=0
dbus-run-session -- bash scripts/test-session.sh "$build" | tee "$build/ctest-output.txt" || status=$?
# The round-trip suite's survival counts, then CTest's summary once more, so
# that the summary stays the last thing printed.
echo
grep -h '^roundtrip:' "$build/Testing/Temporary/LastTest.log" 2>/dev/null || true
sed -n '/tests passed, /,$p' "$build/ctest-output.txt"
exit "$status"
