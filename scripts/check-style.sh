#!/usr/bin/env bash
# Formatting (clang-format), spelling (codespell) and the layer order of includes (check-layers.sh) of every
# tracked source; --fix rewrites the formatting.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run --Werror)
[ "${1:-}" = "--fix" ] && mode=(-i)
git ls-files -z '*.cpp' '*.h' | xargs -0 -n 64 -P "$(nproc)" clang-format-14 "${mode[@]}"
codespell
scripts/check-layers.sh
