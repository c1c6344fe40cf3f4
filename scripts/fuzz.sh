#!/bin/sh
# Builds the fuzz preset (clang-14, libFuzzer) and runs every fuzz target for N runs (default 1000000), each with
# its own corpus under build/fuzz/corpus/<target>, started from the inputs in fuzz/seeds/<target> and with the
# words of fuzz/<target>.dict where there are any. Outside CI: a crash leaves its input as build/fuzz/crash-*.
#     scripts/fuzz.sh [runs]
set -eu
cd "$(dirname "$0")/.."
runs=${1:-1000000}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-4}"
# The targets' scratch folders go below the build folder.
TMPDIR=$PWD/build/fuzz/tmp
export TMPDIR
mkdir -p "$TMPDIR"
status=0
for target in build/fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus=build/fuzz/corpus/$name
    mkdir -p "$corpus"
    set -- "$corpus"
    [ -d fuzz/seeds/"$name" ] && set -- "$@" fuzz/seeds/"$name"
    [ -f fuzz/"$name".dict ] && set -- -dict=fuzz/"$name".dict "$@"
    echo "== $name: $runs runs"
    start=$(date +%s)
    if ! "$target" -runs="$runs" -artifact_prefix=build/fuzz/"$name"- "$@"; then
        status=1
    fi
    echo "== $name: $(($(date +%s) - start)) s"
done
rm -rf "$TMPDIR"
exit $status
