#!/usr/bin/env bash
# Runs CTest inside the private session bus that scripts/test.sh opened, on a
# virtual X display.
set -euo pipefail
build=$1
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
