#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: in a window where there is a display, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target tidewell
args=()
[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && args+=(--headless)
exec build/default/app/tidewell "${args[@]}" "$@"
