#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the suite once more under the address and
# undefined-behaviour sanitizers, and once more under the thread sanitizer (scripts/tsan.sh).
#     JOBS=N scripts/test.sh    # N parallel jobs for builds and tests (default: the machine's cores)
# TIDEWELL_SKIP_SANITIZE=1 skips both sanitizer runs; TIDEWELL_SKIP_TSAN=1 only the thread sanitizer's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
jobs=${JOBS:-$(nproc)}
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
if [ "${TIDEWELL_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize -j "$jobs"
  ctest --preset sanitize -j "$jobs"
  if [ "${TIDEWELL_SKIP_TSAN:-0}" != 1 ]; then
    JOBS=$jobs scripts/tsan.sh
  fi
fi
