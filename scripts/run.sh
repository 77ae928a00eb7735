#!/usr/bin/env bash
# Installs what is missing, builds Kestrix in Release and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
kestrix_install_deps

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRIX_BUILD_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)" --target kestrix

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kestrix is built but there is no display to show it on: run it in a desktop session, or headless with 'xvfb-run -a scripts/run.sh' (Debian package xvfb)." >&2
  exit 1
fi
exec "$build/bin/kestrix" "$@"
