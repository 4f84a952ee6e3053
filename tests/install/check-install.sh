#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the result: the files
# of the layout, the desktop entry and AppStream validators, the data lookup
# and association from the prefix, and the installed programs themselves.
# usage: check-install.sh BUILD_DIR DATA_TEST_PROGRAM
set -euo pipefail
build=$1
data_test=$2
work=$(mktemp -d)
editor=
cleanup() {
  local status=$?
  if [[ -n $editor ]]; then
    kill "$editor" 2>/dev/null || true
    wait "$editor" 2>/dev/null || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
prefix=$work/prefix
id=org.vellora.Vellora

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/Vellora bin/vellora-convert libexec/vellora/Renlift
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/Vellora.1 share/man/man1/vellora-convert.1
)
# What the build folder holds beside the program for reading at run time
# (page themes, while they are files) is installed into the data folder.
data_items=()
if [[ -d $build/themes ]]; then
  for file in "$build"/themes/*; do data_items+=("themes/$(basename "$file")"); done
fi
for item in "${data_items[@]}"; do expected+=("share/vellora/$item"); done
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
  [[ -f $prefix/$file ]] || { echo "missing after install: $file" >&2; exit 1; }
done
# Each PNG really has the size its folder names (width and height at bytes 16-23).
for size in 16 256 512; do
  read -r w h < <(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ $w == "$size" && $h == "$size" ]] || { echo "icon ${size}x${size} is ${w}x${h}" >&2; exit 1; }
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
for page in "$prefix"/share/man/man1/*.1; do
  [[ -z $(groff -man -ww -z "$page" 2>&1) ]] || { echo "man page warnings: $page" >&2; exit 1; }
done

[[ $("$prefix/bin/Vellora" --version) == "Vellora 1.1.5.0" ]]
[[ $(printf '# Title\n' | "$prefix/bin/vellora-convert" md2html) == *"<h1>Title</h1>"* ]]
[[ $("$prefix/libexec/vellora/Renlift") == *"installed on the system"* ]]

# A desktop of the test's own: the prefix is the only system data folder,
# another Markdown program is the user's default.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_DATA_DIRS=$prefix/share XDG_CONFIG_DIRS=$work/etc
unset XDG_CURRENT_DESKTOP
export PATH=$prefix/bin:$work/bin:/usr/bin:/bin
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications" "$work/bin"
printf '#!/bin/sh\n' >"$work/bin/othermd" && chmod +x "$work/bin/othermd"
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=othermd %%F\nMimeType=text/markdown;\n' \
  >"$XDG_DATA_HOME/applications/othermd.desktop"
printf '[Default Applications]\ntext/markdown=othermd.desktop;\n' >"$XDG_CONFIG_HOME/mimeapps.list"

cp "$data_test" "$prefix/bin/"
VELLORA_EXPECTED_DATA="${data_items[*]}" "$prefix/bin/$(basename "$data_test")"
[[ $(xdg-mime query default text/markdown) == "$id.desktop" ]] ||
  { echo "xdg-mime does not name the installed entry after the association" >&2; exit 1; }
[[ $(LANG=C gio mime text/markdown | head -n1) == *": $id.desktop" ]] ||
  { echo "gio does not name the installed entry after the association" >&2; exit 1; }

# The installed editor starts from the prefix and shows its window.
printf '# Installed\n\nText.\n' >"$work/doc.md"
"$prefix/bin/Vellora" "$work/doc.md" >"$work/editor.log" 2>&1 &
editor=$!
if ! timeout 120 xdotool search --sync --onlyvisible --pid "$editor" --name 'doc\.md' >/dev/null; then
  echo "the installed editor showed no window" >&2
  cat "$work/editor.log" >&2
  exit 1
fi
kill -0 "$editor"
echo "install check passed"
