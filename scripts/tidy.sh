#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over the program's sources (not the tests); any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
dirs='app|core|online|board|level|board_view|game_ui|commerce|lobby|events|tutorials|devtools|platform'
run-clang-tidy-14 -quiet -p build/default -j "$(nproc)" "$PWD/($dirs)/" > build/default/tidy.log 2>&1 || true
if grep -E '(warning|error):' build/default/tidy.log; then
  echo "clang-tidy found faults (full output in build/default/tidy.log)"
  exit 1
fi
echo "clang-tidy: no findings"
