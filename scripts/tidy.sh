#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over the program's sources (not the tests); any finding fails.
# The folders are the game's layers (cmake/layers.txt), the entry point and platform/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
game=$(awk '!/^#/ && NF { if (NF == 1) print $1; else for (i = 2; i <= NF; ++i) { sub(/\/.*/, "", $i); print $i } }' \
    cmake/layers.txt | sort -u | paste -sd'|')
dirs="app|platform|$game"
run-clang-tidy-14 -quiet -p build/default -j "${JOBS:-$(nproc)}" -header-filter="^$PWD/($dirs)/" "$PWD/($dirs)/" \
    > build/default/tidy.log 2>&1 || true
if grep -E '(warning|error):' build/default/tidy.log; then
  echo "clang-tidy found faults (full output in build/default/tidy.log)"
  exit 1
fi
echo "clang-tidy: no findings"
