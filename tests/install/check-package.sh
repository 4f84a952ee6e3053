#!/usr/bin/env bash
# Builds the Debian package from the build folder with CPack into a temporary
# folder, checks its control fields and contents, and runs the programs
# unpacked from it (dpkg-deb -x: the machine's system is not touched).
# usage: check-package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/out/vellora_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "no single vellora_*.deb" >&2; exit 1; }
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[[ $(basename "$deb") == "vellora_1.1.5.0_$arch.deb" ]]

dpkg-deb -I "$deb" >/dev/null
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == vellora && $(field Version) == 1.1.5.0 && $(field Architecture) == "$arch" ]]
[[ $(field Section) == editors && -n $(field Maintainer) ]]
depends=$(field Depends)
# Computed from the linked libraries, not written by hand.
for library in libqt5webenginewidgets5 libqt5widgets5 libmd4c-html0 libgumbo1 libc6; do
  [[ $depends == *"$library"* ]] || { echo "Depends lacks $library: $depends" >&2; exit 1; }
done

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for file in /usr/bin/Vellora /usr/bin/vellora-convert /usr/libexec/vellora/Renlift \
            /usr/share/applications/org.vellora.Vellora.desktop \
            /usr/share/metainfo/org.vellora.Vellora.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/org.vellora.Vellora.svg \
            /usr/share/icons/hicolor/48x48/apps/org.vellora.Vellora.png \
            /usr/share/man/man1/Vellora.1; do
  grep -qx "$file" "$work/contents" || { echo "package lacks $file" >&2; exit 1; }
done
# Only the installed layout: no test programs, no build paths.
! grep -Eq 'tst_|bench_|/build' "$work/contents"

dpkg-deb -x "$deb" "$work/root"
[[ $("$work/root/usr/bin/Vellora" --version) == "Vellora 1.1.5.0" ]]
[[ $(printf 'a *b*\n' | "$work/root/usr/bin/vellora-convert" md2html) == *"<em>b</em>"* ]]
[[ $("$work/root/usr/libexec/vellora/Renlift") == *"package manager"* ]]
echo "package check passed: $(basename "$deb")"
