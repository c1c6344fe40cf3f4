#!/usr/bin/env bash
# Fails on an include against the layer order of cmake/layers.txt, on platform/ including the game, and on a
# layer table in docs/architecture.md that no longer lists the layers in that order.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=cmake/layers.txt

order=$(awk '!/^#/ && NF { print $1 }' "$layers" | paste -sd' ')
documented=$(awk -F'|' '/^## Layers/ { on = 1; next } on && /^## / { exit }
    on && $2 ~ /^ *[0-9]+ *$/ { gsub(/[` ]/, "", $3); print $3 }' docs/architecture.md | paste -sd' ')
if [ "$order" != "$documented" ]; then
    echo "docs/architecture.md's layer table lists \"$documented\"; $layers has \"$order\""
    exit 1
fi

git grep -n -E '^#include "[^"]+"' -- '*.h' '*.cpp' | awk -v layers="$layers" '
    BEGIN {
        while ((getline line < layers) > 0) {
            if (line ~ /^#/ || line !~ /[^ ]/) continue
            n = split(line, f, " ")
            ++rank
            name[rank] = f[1]
            if (n == 1) prefix[f[1] "/"] = rank
            for (i = 2; i <= n; ++i) prefix[f[i] "/"] = rank
        }
    }
    # The layer of a path: its longest listed prefix; 0 for what no layer holds.
    function layerOf(path,    p, best, len) {
        best = 0; len = 0
        for (p in prefix)
            if (index(path, p) == 1 && length(p) > len) { best = prefix[p]; len = length(p) }
        return best
    }
    {
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        lineNo = rest; sub(/:.*/, "", lineNo)
        target = rest; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
        if (!(file in fileLayer)) fileLayer[file] = layerOf(file)
        to = layerOf(target)
        if (to == 0) next
        if (file ~ /^platform\//) {
            printf "%s:%s: includes %s: platform/ knows nothing of the game\n", file, lineNo, target
            bad = 1
        } else if (fileLayer[file] > 0 && to > fileLayer[file]) {
            printf "%s:%s: includes %s: layer %s may not include layer %s (%s)\n", file, lineNo, target,
                   name[fileLayer[file]], name[to], "cmake/layers.txt"
            bad = 1
        }
    }
    END { exit bad }'
