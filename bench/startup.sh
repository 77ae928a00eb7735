#!/usr/bin/env bash
# Times Kestrix's start-up against plain Qt showing the same structure (the
# floor: the same menus, a 38-leaf tree in a sidebar and an area for child
# windows, no pictures), in one run with the programs alternating: Kestrix with
# no layout file, with a layout of ten windows, and with the same layout whose
# windows take back 10 KB of text each from its contents file (and with 10 KB
# in the four text windows only, the six number windows holding a number);
# the floor with no frames and with ten empty frames of the same captions,
# places and sizes (what Qt's frames alone cost). Prints mean wall times and
# peak memory, and the ratios.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (build in Release first)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-30}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
kestrix="$build/bench/bench_startup_kestrix"
floor="$build/bench/bench_startup_floor"

command -v b2sum >/dev/null || { echo "needs b2sum (Debian package coreutils)" >&2; exit 1; }
empty="$(mktemp -d)"
ten="$(mktemp -d)"
held="$(mktemp -d)"
texts="$(mktemp -d)"
peak="$(mktemp)"
trap 'rm -rf "$empty" "$ten" "$held" "$texts" "$peak"' EXIT
user="$(id -un)"
{
  printf '10\r\n'
  for t in 0 1 5 13 17 18 22 23 25 26; do
    printf '%d,%d,%d,5500,4176,""\r\n' "$t" $((t * 150)) $((t * 120))
  done
  printf '2460\r\n'
} > "$ten/$user.kxl"
cp "$ten/$user.kxl" "$held/$user.kxl"
cp "$ten/$user.kxl" "$texts/$user.kxl"

# The contents file of that layout: 10 KB (10240 characters) in each window,
# lines of prose in the multi-line boxes, digits in the one-line ones, in the
# form the program writes (BLAKE2b-256 of the layout and of the text above
# the last line).
digest() { b2sum -l 256 | cut -d' ' -f1; }
prose=""
while [ ${#prose} -lt 10240 ]; do
  prose+=$'The quick brown fox jumps over the lazy dog, again and again.\r\n'
done
prose="${prose:0:10240}"
digits="$(printf '%.0s1234567890' $(seq 1024))"
field() { printf '%s,%d,%s\r\n' "$1" "${#2}" "$2"; }
contents() { # FOLDER NUMBER: the contents file, NUMBER in each one-line box
  local body
  body="$(mktemp)"
  {
    printf 'KXS,1\r\n%s\r\n10\r\n' "$(digest < "$1/$user.kxl")"
    for t in 0 1 5 13; do printf '%d,1,1\r\n' "$t"; field txtFrom "$prose"; done
    for t in 17 18; do printf '%d,1,1\r\n' "$t"; field txtFrom "$2"; done
    printf '22,1,3\r\n'; field cmbType 0; field lblAngle rad; field 'txtV(0)' "$2"
    printf '23,1,2\r\n'; field txtFirst "$2"; field txtSecond 18
    printf '25,1,1\r\n'; field txtNumber "$2"
    printf '26,1,3\r\n'; field txtFrom "$2"; field cmbUnitFrom 10; field cmbUnitTo 16
  } > "$body"
  { cat "$body"; printf '%s\r\n' "$(digest < "$body")"; } > "$1/$user.kxs"
  rm -f "$body"
}
contents "$held" "$digits"
contents "$texts" 1234567890

names=(floor frames empty ten held texts)
commands=("$floor" "$floor frames" "$kestrix $empty" "$kestrix $ten" "$kestrix $held" "$kestrix $texts")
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

# The contents must really come back, or the comparison says nothing.
for folder in "$held" "$texts"; do
  if said="$("$kestrix" "$folder" 2>&1 >/dev/null)" && [[ "$said" == *"open empty"* ]]; then
    echo "the contents file was not taken: $said" >&2
    exit 1
  fi
done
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
echo "  the same, 10 KB of text in each:    $(ms held) ms, $(mib held) MiB  ($(ratio held ten) x without contents)"
echo "  10 KB in the text windows only:     $(ms texts) ms, $(mib texts) MiB  ($(ratio texts ten) x without contents)"
