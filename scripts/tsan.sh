#!/usr/bin/env bash
# Builds the tsan preset (ThreadSanitizer, g++) and runs the whole test suite under it; any race fails the test
# that showed it. scripts/tsan.supp names only libraries built without the sanitizer. scripts/test.sh (CI) runs it
# after the other sanitizers.
#     scripts/tsan.sh [ctest arguments...]    # JOBS=N: parallel jobs (default: the machine's cores)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
jobs=${JOBS:-$(nproc)}
# At most the preset's 8 tests at once: each is several times slower and larger under the sanitizer.
test_jobs=$((jobs < 8 ? jobs : 8))
start=$(date +%s)
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
built=$(date +%s)
status=0
ctest --preset tsan -j "$test_jobs" "$@" || status=$?
echo "tsan: build $((built - start)) s, tests $(($(date +%s) - built)) s"
exit $status
