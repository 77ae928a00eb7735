#!/usr/bin/env bash
# Fuzzes every file reader and the round trip of saving and reading: builds
# the targets of fuzz/ with clang, libFuzzer and the address and
# undefined-behaviour sanitizers in build-fuzz/, then runs each for SECONDS
# (default 60), one after the other, at the lowest priority.
# Each target's corpus grows in build-fuzz/corpus/<target>/ (the seeds of
# fuzz/corpus/<target>/ are read too); an input that crashes or trips a
# sanitizer is saved in build-fuzz/findings/<target>/ and the script fails.
# A file reader's target takes inputs as large as the reader's size cap (the
# nesting target a definition at its cap and as much text after it), where
# libFuzzer would stop at 4 KB; an input that takes more than SLOW seconds
# (default 2) is reported in the log and kept as findings/<target>/slow-unit-*,
# one that takes more than 10 s is a finding.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (default: every target)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true

# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
KESTRIX_PACKAGES+=(clang libclang-rt-dev)
kestrix_install_deps

build="$root/build-fuzz"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKESTRIX_FUZZ=ON \
  -DKESTRIX_BUILD_TESTS=OFF -DKESTRIX_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
nice -n 19 cmake --build "$build" --target fuzz

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for exe in "$build"/fuzz/fuzz_*; do
    if [ -f "$exe" ] && [ -x "$exe" ]; then
      targets+=("${exe##*/fuzz_}")
    fi
  done
fi

# The round-trip target saves and reads real files, in a folder of this run's
# own inside the build folder, removed when the run ends.
mkdir -p "$build/tmp"
TMPDIR="$(mktemp -d "$build/tmp/run-XXXXXX")"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

# The largest input of each reader's target, in bytes.
# The shared field reader reads checklists, the largest of its files.
declare -A max_len=([nesting]=$((2 * 1024 * 1024)) [layout]=$((8 * 1024 * 1024))
                    [checklist]=$((16 * 1024 * 1024)) [fieldfile]=$((16 * 1024 * 1024 + 16))
                    [contents]=$((32 * 1024 * 1024)))
slow="${SLOW:-2}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=()
for name in "${targets[@]}"; do
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings" "$build/logs"
  options=(-max_total_time="$seconds" -timeout=10 -report_slow_units="$slow"
           -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/")
  if [ -n "${max_len[$name]:-}" ]; then
    options+=(-max_len="${max_len[$name]}")
  fi
  if [ -f "$root/fuzz/$name.dict" ]; then
    options+=(-dict="$root/fuzz/$name.dict")
  fi
  echo "== $name: $seconds s"
  if nice -n 19 "$build/fuzz/fuzz_$name" "${options[@]}" "$corpus" "$root/fuzz/corpus/$name" \
       > "$build/logs/$name.log" 2>&1; then
    grep -E '^#[0-9]+.*(DONE|pulse)' "$build/logs/$name.log" | tail -n 1 || true
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$build/logs/$name.log" || true
    echo "corpus: $(find "$corpus" -type f | wc -l) inputs"
    grep -E 'Slowest unit' "$build/logs/$name.log" | tail -n 1 || true
  else
    failed+=("$name")
    tail -n 40 "$build/logs/$name.log"
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]} (inputs in $build/findings/, logs in $build/logs/)"
  exit 1
fi
echo "No findings."
