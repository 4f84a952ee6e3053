#!/usr/bin/env bash
# Takes the screenshots of the AppStream metadata from the real program on a
# virtual display: packaging/screenshots/visual-editor.png and
# source-editor.png, 1280x800. Run after a build: screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1:-} != --on-display ]]; then
  exec bash scripts/own-display.sh bash "$0" --on-display "${1:-build}"
fi
build=$2
cmake --build "$build" --target Vellora vellora_grabscreen >/dev/null
out=packaging/screenshots
mkdir -p "$out"
work=$(mktemp -d)
editor=
cleanup() {
  if [[ -n $editor ]]; then kill "$editor" 2>/dev/null || true; wait "$editor" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/notes.md" <<'DOC'
# Field notes

Vellora keeps **one document** on two surfaces: write in the source editor,
or here in the visual editor.

## Energy

The kinetic energy of a body is $E = \frac{1}{2} m v^2$, and its momentum

$$
p = m v
$$

| Body | Mass (kg) | Speed (m/s) |
|------|----------:|------------:|
| Ball | 0.45 | 12 |
| Bike | 15 | 6 |

```python
def kinetic_energy(mass, speed):
    return 0.5 * mass * speed ** 2
```

- [x] Measure the speeds
- [ ] Write the summary
DOC

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export VELLORA_NO_ASSOCIATION_PROMPT=1 QT_QPA_PLATFORM=xcb
[[ $(id -u) -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

"$build/Vellora" "$work/notes.md" >/dev/null 2>&1 &
editor=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$editor" --name 'notes\.md' | head -n1)
xdotool windowmove "$window" 0 0 windowsize "$window" 1280 800
# The page typesets formulas and code blocks after it loads.
sleep 8
"$build/packaging/vellora_grabscreen" "$out/visual-editor.png" 0 0 1280 800
# The editor tabs sit at the bottom left of the window.
xdotool mousemove --window "$window" 78 750 click 1
sleep 2
"$build/packaging/vellora_grabscreen" "$out/source-editor.png" 0 0 1280 800
ls -l "$out"
