#!/usr/bin/env bash
# Times Kestrix's start-up against plain Qt showing the same structure (the
# floor: the same menus, a 38-leaf tree in a sidebar and an area for child
# windows, no pictures), in one run with the programs alternating: Kestrix with
# no layout file, and with a layout of ten windows; the floor with no frames
# and with ten empty frames of the same captions, places and sizes (what Qt's
# frames alone cost). Prints mean wall times and peak memory, and the ratios.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (build in Release first)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-30}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
kestrix="$build/bench/bench_startup_kestrix"
floor="$build/bench/bench_startup_floor"

empty="$(mktemp -d)"
ten="$(mktemp -d)"
peak="$(mktemp)"
trap 'rm -rf "$empty" "$ten" "$peak"' EXIT
user="$(id -un)"
{
  printf '10\r\n'
  for t in 0 1 5 13 17 18 22 23 25 26; do
    printf '%d,%d,%d,5500,4176,""\r\n' "$t" $((t * 150)) $((t * 120))
  done
  printf '2460\r\n'
} > "$ten/$user.kxl"

names=(floor frames empty ten)
commands=("$floor" "$floor frames" "$kestrix $empty" "$kestrix $ten")
declare -A total_ns peak_kb
for n in "${names[@]}"; do total_ns[$n]=0; peak_kb[$n]=0; done

run_once() { # name command...: adds the wall time and keeps the highest peak
  local name=$1; shift
  local start end kb
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$peak" "$@" >/dev/null 2>&1
  kb=$(tail -1 "$peak")
  end=$(date +%s%N)
  total_ns[$name]=$(( ${total_ns[$name]} + end - start ))
  if [ "$kb" -gt "${peak_kb[$name]}" ]; then peak_kb[$name]=$kb; fi
}

for i in "${!names[@]}"; do ${commands[$i]} >/dev/null 2>&1; done # warm the caches
for ((r = 0; r < runs; r++)); do
  for i in "${!names[@]}"; do
    # shellcheck disable=SC2086
    run_once "${names[$i]}" ${commands[$i]}
  done
done

ms() { awk "BEGIN{printf \"%.1f\", ${total_ns[$1]} / $runs / 1000000}"; }
mib() { awk "BEGIN{printf \"%.1f\", ${peak_kb[$1]} / 1024}"; }
ratio() { awk "BEGIN{printf \"%.2f\", ${total_ns[$1]} / ${total_ns[$2]}}"; }
echo "floor (plain Qt, same structure):     $(ms floor) ms, $(mib floor) MiB"
echo "floor with ten empty frames:          $(ms frames) ms, $(mib frames) MiB"
echo "Kestrix, no layout file:              $(ms empty) ms, $(mib empty) MiB  ($(ratio empty floor) x floor)"
echo "Kestrix, ten-window layout:           $(ms ten) ms, $(mib ten) MiB  ($(ratio ten floor) x floor, $(ratio ten frames) x floor with frames)"
