#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian 12 and checks it there as a
# user's machine sees it: a minimal bookworm is bootstrapped into a folder,
# the package built from BUILD_DIR (CPack) is installed with apt in a chroot,
# its programs run, the editor shows a document with a formula and a code
# block on a virtual display (screenshot BUILD_DIR/fresh-debian/window.png),
# the desktop's caches name it, and remove and purge leave nothing behind.
#
# usage: test-package-fresh.sh [BUILD_DIR]
# Needs root, mounts (proc, sys, dev for the chroot) and the Debian mirror
# (VELLORA_DEBIAN_MIRROR, default deb.debian.org); takes about a minute on a
# good connection. A machine without them skips the test: exit code 77.
# Nothing is kept outside BUILD_DIR/fresh-debian, and the bootstrapped system
# is deleted afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
mirror=${VELLORA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${VELLORA_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
skip() { echo "fresh Debian 12 package test skipped: $*"; exit 77; }
[[ $(id -u) -eq 0 ]] || skip "needs root (debootstrap, chroot, mounts)"
host=${mirror#*://} && host=${host%%/*}
port=80 && [[ $mirror == https://* ]] && port=443
timeout 20 bash -c "exec 3<>/dev/tcp/$host/$port" 2>/dev/null || skip "$host cannot be reached"
probe=$(mktemp -d)
if mount -t tmpfs tmpfs "$probe" 2>/dev/null; then umount "$probe"; rmdir "$probe"; else
  rmdir "$probe"; skip "this machine does not allow mounts"
fi
command -v debootstrap >/dev/null || bash scripts/install-deps.sh

out=$build/fresh-debian
root=$out/root
if grep -q " $root/" /proc/mounts; then
  echo "test-package-fresh.sh: an earlier run left mounts in $root; unmount them first" >&2
  exit 1
fi
rm -rf --one-file-system "$out"
mkdir -p "$out"
mounts=()
unmount_all() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -R "${mounts[i]}" || umount -R -l "${mounts[i]}"; done
  mounts=()
}
cleanup() {
  local status=$?
  local pid
  for pid in ${editor:-} ${opener:-} ${xvfb:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  unmount_all
  # Only a root with nothing mounted in it is deleted; --one-file-system
  # keeps rm out of anything left mounted all the same.
  if grep -q " $root/" /proc/mounts; then
    echo "test-package-fresh.sh: $root still has mounts; left in place" >&2
    status=1
  else
    rm -rf --one-file-system "$root"
  fi
  exit "$status"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }
# A command in the new system with a clean environment; started in the
# background through this array (not a function), $! is the command itself.
in_root_command=(chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
  LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive)
in_root() { "${in_root_command[@]}" "$@"; }

step "building the package from $build"
cpack -G DEB -B "$out/deb" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$out"/deb/vellora_*.deb)
version=$(dpkg-deb -f "$deb" Version)
cmake --build "$build" --target vellora_grabscreen >/dev/null

step "bootstrapping a minimal Debian 12"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$out/debootstrap.log" 2>&1 ||
  { tail -20 "$out/debootstrap.log" >&2; fail "debootstrap"; }
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mounts+=("$root/proc")
for fs in dev sys; do
  mount --rbind "/$fs" "$root/$fs"
  mounts+=("$root/$fs")
  mount --make-rslave "$root/$fs"
done
in_root apt-get update >"$out/apt.log" 2>&1 || { tail -20 "$out/apt.log" >&2; fail "apt-get update"; }
cp "$deb" "$root/tmp/"
local_deb=/tmp/$(basename "$deb")

step "apt install ./$(basename "$deb") (Depends only, no recommended packages)"
in_root apt-get install -y --no-install-recommends "$local_deb" >>"$out/apt.log" 2>&1 ||
  { tail -30 "$out/apt.log" >&2; fail "apt install of the package"; }
in_root dpkg-query -L vellora | sort >"$out/files"
# Every program and library the package brings finds all it links against.
programs=0
while read -r file; do
  [[ -f $root$file && ! -L $root$file ]] || continue
  head -c4 "$root$file" | grep -q $'\x7fELF' || continue
  if in_root ldd "$file" | grep 'not found'; then fail "$file lacks libraries"; fi
  programs=$((programs + 1))
done <"$out/files"
((programs == 3)) || fail "expected 3 programs in the package, found $programs"
[[ $(in_root /usr/bin/Vellora --version) == "Vellora $version" ]] || fail "Vellora --version"
[[ $(printf 'A *b* and $x^2$\n' | in_root /usr/bin/vellora-convert md2html) == *"<em>b</em>"* ]] ||
  fail "vellora-convert md2html"
renlift=$(grep -x '/usr/libexec/vellora/Renlift' "$out/files") || fail "Renlift is not installed"
[[ $(in_root "$renlift") == *"package manager"* ]] || fail "Renlift started by hand"
# The page's web libraries and fonts are inside the program.
for data in libjs-katex libjs-codemirror fonts-font-awesome; do
  if in_root dpkg-query -W -f '${Status}' "$data" 2>/dev/null | grep -q installed; then
    fail "$data was installed, though nothing reads it"
  fi
done

step "the desktop's tools, then the package once more so that its triggers run with them"
tools=(xvfb xauth xdotool desktop-file-utils hicolor-icon-theme gtk-update-icon-cache
  shared-mime-info xdg-utils libglib2.0-bin)
in_root apt-get install -y --no-install-recommends "${tools[@]}" >>"$out/apt.log" 2>&1 ||
  { tail -30 "$out/apt.log" >&2; fail "installing the desktop's tools"; }
in_root apt-get install -y --reinstall "$local_deb" >>"$out/apt.log" 2>&1 || fail "reinstall"
id=org.vellora.Vellora
grep -q "^text/markdown=.*$id.desktop" "$root/usr/share/applications/mimeinfo.cache" ||
  fail "mimeinfo.cache does not name $id.desktop for text/markdown"
grep -aq "$id" "$root/usr/share/icons/hicolor/icon-theme.cache" || fail "the icon cache lacks $id"
in_root desktop-file-validate "/usr/share/applications/$id.desktop" || fail "desktop entry"
mkdir -p "$root/tmp/home/run" && chmod 700 "$root/tmp/home/run"
user_env=(HOME=/tmp/home XDG_CONFIG_HOME=/tmp/home/.config XDG_DATA_HOME=/tmp/home/.local/share
  XDG_RUNTIME_DIR=/tmp/home/run DISPLAY=:5 QT_QPA_PLATFORM=xcb)
[[ $(in_root env "${user_env[@]}" xdg-mime query default text/markdown) == "$id.desktop" ]] ||
  fail "xdg-mime does not name Vellora the handler of text/markdown"

step "gio opens a document with a formula and a code block in the editor"
cat >"$root/tmp/home/formula.md" <<'DOC'
# Fresh Debian 12

The energy of a body is $E = \frac{1}{2} m v^2$, and its momentum

$$
p = m v
$$

```python
def kinetic_energy(mass, speed):
    return 0.5 * mass * speed ** 2
```
DOC
cp "$build/packaging/vellora_grabscreen" "$root/tmp/grabscreen"
"${in_root_command[@]}" Xvfb :5 -screen 0 1280x800x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -e $root/tmp/.X11-unix/X5 ]] && break; sleep 0.1; done
# As a file manager opens it (GIO: the file's type from shared-mime-info,
# the desktop's default for it, the entry's Exec line).
"${in_root_command[@]}" "${user_env[@]}" VELLORA_NO_ASSOCIATION_PROMPT=1 \
  gio open /tmp/home/formula.md >"$out/editor.log" 2>&1 &
opener=$!
window=$(in_root env DISPLAY=:5 timeout 120 xdotool search --sync --onlyvisible --name 'formula\.md' |
  head -n1) || { cat "$out/editor.log" >&2; fail "the editor showed no window"; }
editor=$(in_root env DISPLAY=:5 xdotool getwindowpid "$window")
[[ $(readlink "/proc/$editor/exe") == "$root/usr/bin/Vellora" ]] || fail "the window is not the editor's"
in_root env DISPLAY=:5 xdotool windowmove "$window" 0 0 windowsize "$window" 1280 800
# The page has rendered once two grabs a second apart are the same.
previous=
for attempt in $(seq 60); do
  sleep 1
  in_root env "${user_env[@]}" /tmp/grabscreen /tmp/window.png 0 0 1280 800
  current=$(md5sum <"$root/tmp/window.png")
  ((attempt > 3)) && [[ $current == "$previous" ]] && break
  previous=$current
done
cp "$root/tmp/window.png" "$out/window.png"
kill -0 "$editor" 2>/dev/null || { cat "$out/editor.log" >&2; fail "the editor ended"; }
# The page's console messages come as "js: ..." lines.
if grep -E '^js: |Uncaught' "$out/editor.log"; then fail "the page reported errors"; fi
kill "$editor"
wait "$opener" 2>/dev/null || true
editor=
echo "screenshot: $out/window.png"

# Nothing of the package is left: its files, the caches' entries, dpkg's
# record (the package has no configuration files to keep after a remove),
# alternatives, or any other file with its name.
check_nothing_left() {
  local file left
  while read -r file; do
    [[ -d $root$file ]] && continue
    [[ ! -e $root$file && ! -L $root$file ]] || fail "$file is left after $1"
  done <"$out/files"
  ! grep -q "$id" "$root/usr/share/applications/mimeinfo.cache" || fail "mimeinfo.cache names it after $1"
  # The icon cache is deleted with the last icon of its theme.
  if [[ -e $root/usr/share/icons/hicolor/icon-theme.cache ]]; then
    ! grep -aq "$id" "$root/usr/share/icons/hicolor/icon-theme.cache" || fail "the icon cache names it after $1"
  fi
  [[ -z $(in_root env "${user_env[@]}" xdg-mime query default text/markdown) ]] ||
    fail "xdg-mime names a handler of text/markdown after $1"
  ! in_root dpkg-query -W vellora >/dev/null 2>&1 || fail "dpkg still knows the package after $1"
  ! in_root update-alternatives --get-selections | grep -i vellora || fail "alternatives are left after $1"
  left=$(in_root find / -xdev \( -path /tmp -o -path /proc -o -path /sys -o -path /dev \) -prune \
    -o -iname '*vellora*' -print)
  [[ -z $left ]] || fail "left after $1: $left"
}

step "apt remove"
in_root apt-get remove -y vellora >>"$out/apt.log" 2>&1 || fail "apt remove"
check_nothing_left "apt remove"

step "apt install once more, then apt purge"
in_root apt-get install -y --no-install-recommends "$local_deb" >>"$out/apt.log" 2>&1 || fail "install"
in_root apt-get purge -y vellora >>"$out/apt.log" 2>&1 || fail "apt purge"
check_nothing_left "apt purge"

step "apt autoremove takes the libraries only the package needed"
in_root apt-get autoremove --purge -y >>"$out/apt.log" 2>&1 || fail "apt autoremove"
for library in libqt5webenginewidgets5 libmd4c-html0 libgumbo1; do
  ! in_root dpkg-query -W -f '${Status}' "$library" 2>/dev/null | grep -q 'ok installed' ||
    fail "$library is left after autoremove"
done
echo "fresh Debian 12 package test passed: $(basename "$deb")"
