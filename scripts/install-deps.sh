#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vellora need.
# Packages already present are skipped, so a second run costs only the check.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qtbase5-dev qtbase5-private-dev qtwebengine5-dev libqt5webchannel5-dev libqt5svg5-dev
  qttools5-dev qttools5-dev-tools libqt5opengl5-dev qtdeclarative5-dev
  libmd4c-dev libmd4c-html0-dev libgumbo-dev libxlsxwriter-dev qt5keychain-dev
  libjs-katex libjs-codemirror fonts-font-awesome
  xvfb xauth python3 openssl ca-certificates
  libbenchmark-dev
  gnome-keyring dbus-x11 libsecret-tools
  xdotool poppler-utils desktop-file-utils appstream xdg-utils shared-mime-info
  dpkg-dev file qttranslations5-l10n groff-base libglib2.0-bin
  g++-mingw-w64-x86-64-posix debootstrap
)

missing=()
# The round-trip suite takes the CommonMark examples from the npm registry; a
# machine that already has Node.js from elsewhere keeps it.
if ! command -v npm >/dev/null 2>&1; then missing+=(nodejs npm); fi
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
