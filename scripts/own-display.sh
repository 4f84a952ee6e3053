#!/usr/bin/env bash
# Runs a command on a virtual X display of its own. GUI tests run side by side;
# on one shared display they would take each other's keyboard focus, pointer
# and clipboard. Xvfb picks a free display number itself (-displayfd).
set -uo pipefail

dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

for _ in $(seq 1 200); do
  [[ -s $dir/display ]] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -s $dir/display ]]; then
  echo "own-display: Xvfb did not start" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$(head -n1 "$dir/display")"
"$@"
