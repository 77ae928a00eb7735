#!/usr/bin/env bash
# Times Kestrix's start-up with layouts of many records: 10, 100, 1,000 and
# 32,767 (the most the format allows), each record a window of one of ten
# tools in turn, staggered over the area. Prints per layout the mean wall time
# to the shown main window, the peak memory, and the time against the
# ten-record layout. A start-up that takes longer than LIMIT seconds (default
# 300) is stopped and reported as such.
# Usage: bench/layouts.sh [BUILD_DIR] [RUNS] [COUNTS...]   (build in Release first)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-3}"
shift 2 || true
counts=("$@")
if [ ${#counts[@]} -eq 0 ]; then counts=(10 100 1000 32767); fi
limit="${LIMIT:-300}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
kestrix="$build/bench/bench_startup_kestrix"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
user="$(id -un)"
types=(0 1 5 13 17 18 22 23 25 26)
for n in "${counts[@]}"; do
  mkdir -p "$work/$n"
  awk -v n="$n" -v types="${types[*]}" 'BEGIN {
    split(types, t, " ");
    printf "%d\r\n", n;
    for (i = 0; i < n; i++)
      printf "%d,%d,%d,5500,4176,\"\"\r\n", t[i % 10 + 1], (i % 40) * 150, (i % 30) * 120;
    printf "2460\r\n";
  }' > "$work/$n/$user.kxl"
done

timeout "$limit" "$kestrix" "$work/${counts[0]}" >/dev/null 2>&1 || true # warm the caches
declare -A mean_ms peak_mib
for n in "${counts[@]}"; do
  total=0 peak=0 stopped=""
  for ((r = 0; r < runs; r++)); do
    start=$(date +%s%N)
    if ! timeout "$limit" /usr/bin/time -f '%M' -o "$work/peak" "$kestrix" "$work/$n" >/dev/null 2>&1; then
      stopped="yes"
      break
    fi
    end=$(date +%s%N)
    total=$((total + end - start))
    kb=$(tail -1 "$work/peak")
    if [ "$kb" -gt "$peak" ]; then peak=$kb; fi
  done
  if [ -n "$stopped" ]; then
    echo "$n records: no window after $limit s (stopped)"
    continue
  fi
  mean_ms[$n]=$(awk "BEGIN{printf \"%.0f\", $total / $runs / 1000000}")
  peak_mib[$n]=$(awk "BEGIN{printf \"%.0f\", $peak / 1024}")
  against=""
  if [ -n "${mean_ms[10]:-}" ]; then
    against=" ($(awk "BEGIN{printf \"%.2f\", ${mean_ms[$n]} / ${mean_ms[10]}}") x ten records)"
  fi
  echo "$n records: ${mean_ms[$n]} ms, ${peak_mib[$n]} MiB$against"
done
