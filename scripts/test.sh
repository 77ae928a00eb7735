#!/usr/bin/env bash
# Installs what is missing, builds Kestrix from scratch in its own folder and
# runs every test. Exits non-zero when anything fails.
#
#   scripts/test.sh             the plain build, in build-tests/ (what CI runs)
#   scripts/test.sh --sanitize  the same under AddressSanitizer and
#                               UndefinedBehaviorSanitizer, in build-sanitize/
#
# Both builds fail on any compiler warning and keep assert() and Q_ASSERT on.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"

sanitize=OFF
build="$root/build-tests"
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=ON; build="$root/build-sanitize" ;;
    -h|--help) sed -n '2,9p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "test.sh: unknown option '$arg' (try --help)" >&2; exit 2 ;;
  esac
done

kestrix_install_deps

rm -rf "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKESTRIX_WERROR=ON -DKESTRIX_ASSERTIONS=ON -DKESTRIX_SANITIZE="$sanitize"
cmake --build "$build" --parallel "$(nproc)"
# Under the sanitizers any finding, a leak included, ends its test with a
# failure (undefined behaviour is built not to recover).
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
