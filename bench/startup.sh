#!/usr/bin/env bash
# Times Kestrix's start-up against a bare QMainWindow program, in one run:
# with no layout file, and with a layout of ten windows.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (build in Release first)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-30}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
kestrix="$build/bench/bench_startup_kestrix"
bare="$build/bench/bench_startup_bare"

empty="$(mktemp -d)"
ten="$(mktemp -d)"
trap 'rm -rf "$empty" "$ten"' EXIT
user="$(id -un)"
{
  printf '10\r\n'
  for t in 0 1 5 13 17 18 22 23 25 26; do
    printf '%d,%d,%d,5500,4176,""\r\n' "$t" $((t * 150)) $((t * 120))
  done
  printf '2460\r\n'
} > "$ten/$user.kxl"

# Mean wall time in milliseconds of RUNS runs of a command.
time_ms() {
  local start end
  "$@" >/dev/null 2>&1 # warm the caches
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1; done
  end=$(date +%s%N)
  echo $(( (end - start) / runs / 1000000 ))
}

b=$(time_ms "$bare")
e=$(time_ms "$kestrix" "$empty")
t=$(time_ms "$kestrix" "$ten")
b2=$(time_ms "$bare")
base=$(( (b + b2) / 2 ))
echo "bare QMainWindow:          ${base} ms"
echo "Kestrix, no layout file:   ${e} ms  ($(awk "BEGIN{printf \"%.2f\", $e/$base}") x bare)"
echo "Kestrix, ten-window layout: ${t} ms  ($(awk "BEGIN{printf \"%.2f\", $t/$base}") x bare)"
