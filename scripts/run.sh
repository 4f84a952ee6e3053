#!/usr/bin/env bash
# Installs what is missing, builds and starts the editor. Arguments go to the
# editor (the first one is the document to open).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec "${BUILD_DIR:-build}/Vellora" "$@"
