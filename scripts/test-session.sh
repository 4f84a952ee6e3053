#!/usr/bin/env bash
# Runs CTest inside the private session bus that scripts/test.sh opened. Each
# test program starts on a virtual X display of its own (scripts/own-display.sh).
set -euo pipefail
build=$1

# A Secret Service on this bus, for the code that keeps secrets in the
# desktop's store: a keyring of its own in a throwaway folder, unlocked with
# a throwaway password, so no real keyring is touched.
keyring_home=$(mktemp -d)
trap 'rm -rf "$keyring_home"' EXIT
eval "$(printf 'test\n' | HOME=$keyring_home XDG_DATA_HOME=$keyring_home/data \
  gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL

ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
