#!/usr/bin/env bash
# Builds the tsan preset (ThreadSanitizer, g++) and runs the tests of the programs that touch threads: the audio
# thread, the web client and the loopback servers, posted work and the preference store (engine), the zip
# extraction worker (archive), the level sync and profile saves (core), the web clients of online/, and the
# application with the program itself (app). Outside CI; any race fails the test that showed it.
#     scripts/tsan.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
jobs=${JOBS:-$(nproc)}
programs=(audio_tests net_tests engine_tests archive_tests core_tests online_tests app_tests)
start=$(date +%s)
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target tidewell "${programs[@]}"
built=$(date +%s)
labels=$(IFS='|'; echo "^(${programs[*]})\$")
status=0
ctest --preset tsan -j "$jobs" -L "$labels" "$@" || status=$?
echo "tsan: build $((built - start)) s, tests $(($(date +%s) - built)) s"
exit $status
