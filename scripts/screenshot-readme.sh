#!/bin/bash
# Makes the picture at the top of the README, resources/screenshots/main-window.png:
# the main window as a person sees it, with a few tools side by side, each
# showing a result. It runs the real program on a virtual display (Xvfb) and
# works it from the keyboard, so the picture can be made again after a change.
#
# usage: scripts/screenshot-readme.sh [BUILD_DIR]
#   BUILD_DIR (default build/) is built in Release first when it holds no program.
# Installs the Debian packages it needs when they are missing (xvfb, xauth,
# xdotool, imagemagick; and what the build needs, see deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=$root/resources/screenshots/main-window.png

# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
kestrix_install_deps
need=()
command -v xvfb-run >/dev/null || need+=(xvfb xauth)
command -v xdotool >/dev/null || need+=(xdotool)
command -v import >/dev/null || need+=(imagemagick)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -q --no-install-recommends "${need[@]}"
fi

if [ ! -x "$build/lib/kestrix/kestrix" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build "$build" --target kestrix kestrix_program_files
fi

# A program folder of its own, without anybody's layout, and a data folder
# of its own: the picture shows what a new user sees.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/lib/kestrix" "$work/program"
mkdir -p "$work/data" "$(dirname "$out")"

export KX_PROGRAM="$work/program/kestrix" KX_SHOT="$work/shot.png"
export XDG_DATA_HOME="$work/data" LC_ALL=C.UTF-8
xvfb-run -a -s '-screen 0 1280x800x24' bash -euo pipefail -c '
  "$KX_PROGRAM" --tool "Upper Case" --tool "HTML Colors" --tool "Temperature" \
                --tool "Time between" --tool "Prime Factorization" --tool "Binary Calculator" \
                2>/dev/null &
  pid=$!
  xdotool search --sync --name "^Kestrix$" >/dev/null
  sleep 2
  # Windows > the n-th window, then type into its first box.
  window() { xdotool mousemove 125 8 click 1; sleep 0.4; xdotool key "$1"; sleep 0.4; }
  window 1; xdotool type --delay 20 "Every result can be copied with one click."
  window 3; xdotool type --delay 20 "100"
  window 4; xdotool type --delay 20 "1/1/2000"; xdotool key Tab
            xdotool type --delay 20 "15/6/2026 13:32"
  window 5; xdotool type --delay 20 "360360"
  window 4; sleep 1
  import -window root "$KX_SHOT"
  kill $pid'
cp "$work/shot.png" "$out"
echo "saved $out"
