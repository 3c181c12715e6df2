#!/bin/sh
# A played level killed (kill -9) at 50 seeded points of its run, each on the record the
# runs before it left: the record is never lost. After each kill the next start finds
# the record as it was (no notice: nothing missing, set aside or started over), takes
# the lock the killed run held, and removes the temp file it may have left.
set -eu
ck="$1"
seed=${2:-34}
dir=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
save="$dir/r.json"

# A whole run, timed: the kills fall over it and a little past its end.
start=$(date +%s%N)
"$ck" play --agent defender --seed 1 --save "$save" >/dev/null 2>&1
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ -s "$save" ] || { echo "the first run saved nothing"; exit 1; }
echo "a whole run takes ${took} ms"

lost=0
i=0
for at in $(awk -v s="$seed" -v t="$took" 'BEGIN { srand(s); for (i = 0; i < 50; i++) printf "%.3f\n", rand() * t * 1.1 / 1000 }'); do
    i=$((i + 1))
    "$ck" play --agent defender --seed "$i" --save "$save" >/dev/null 2>&1 &
    pid=$!
    sleep "$at"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    if [ ! -s "$save" ]; then
        echo "kill $i at ${at}s: the record is gone"; lost=$((lost + 1)); continue
    fi
    if ! "$ck" boot --frames 1 --save "$save" >"$dir/out" 2>"$dir/err" || [ -s "$dir/err" ]; then
        echo "kill $i at ${at}s: the next start did not find the record as it was"
        cat "$dir/err"
        lost=$((lost + 1))
    fi
    if ls "$dir" | grep -q '\.tmp'; then echo "kill $i at ${at}s: a temp file was left"; ls "$dir"; lost=$((lost + 1)); fi
    ls "$dir" | grep -q damaged && { echo "kill $i at ${at}s: a record was set aside"; ls "$dir"; lost=$((lost + 1)); }
done
echo "$i kills, $lost lost"
[ "$i" -eq 50 ] && [ "$lost" -eq 0 ]
