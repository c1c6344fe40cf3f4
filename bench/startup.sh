#!/bin/sh
# Start-up time and peak memory of whole headless runs (`--headless --frames 3`), with a fresh data folder and
# with an existing one. Each argument is one program to measure, with any flags of its own; several are
# measured in one paired run.
#     bench/startup.sh                                   # build/default/app/tidewell
#     bench/startup.sh build/default/app/tidewell "/tmp/other/tidewell --assets-dir /tmp/other/assets"
# Needs hyperfine and /usr/bin/time. RUNS (default 30) sets the timed runs per case.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || set -- "$here/build/default/app/tidewell"
runs=${RUNS:-30}
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-startup-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
# The defaults a player gets: no driver chosen by the environment.
unset SDL_AUDIODRIVER SDL_VIDEODRIVER

i=0
for program in "$@"; do
    i=$((i + 1))
    $program --headless --frames 3 --data-dir "$work/existing$i" >/dev/null 2>&1
done

json="$work/times.json"
# hyperfine takes each command as one argument; build the list without a shell splitting the flags apart.
i=0
commands=""
for program in "$@"; do
    i=$((i + 1))
    printf '%s\n' "--command-name=fresh $i" "--prepare=rm -rf $work/fresh$i" \
        "$program --headless --frames 3 --data-dir $work/fresh$i" \
        "--command-name=existing $i" "--prepare=true" \
        "$program --headless --frames 3 --data-dir $work/existing$i" >>"$work/args"
done
# Reads the argument list one line each.
(IFS='
'
 # shellcheck disable=SC2046
 hyperfine -N --warmup 2 --runs "$runs" --style basic --export-json "$json" $(cat "$work/args") >"$work/hyperfine.log")

memory() {  # the median peak resident size of five runs, in KiB
    for _ in 1 2 3 4 5; do
        rm -rf "$work/mem"
        /usr/bin/time -v $1 --headless --frames 3 --data-dir "$work/mem" 2>&1 >/dev/null |
            sed -n 's/.*Maximum resident set size (kbytes): //p'
    done | sort -n | sed -n 3p
}

echo "program: case       median   quartiles (p25 – p75)   min – max            stddev   peak memory"
i=0
for program in "$@"; do
    i=$((i + 1))
    echo "$i = $program"
    /usr/bin/python3 - "$json" "$i" "$(memory "$program")" <<'PY'
import json, statistics, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
for case in ("fresh", "existing"):
    times = sorted(t * 1000 for t in results[f"{case} {sys.argv[2]}"]["times"])
    low, _, high = statistics.quantiles(times, n=4)
    print(f"{sys.argv[2]}: {case:<9} {statistics.median(times):6.1f} ms   {low:6.1f} – {high:6.1f} ms"
          f"       {times[0]:6.1f} – {times[-1]:6.1f} ms  {statistics.stdev(times):6.1f} ms"
          f"   {int(sys.argv[3]) / 1024:5.1f} MiB")
PY
done
