#!/bin/sh
# A played level killed (kill -9) at 50 seeded points of its run, each on the record the
# runs before it left: the record is never lost. After each kill the next start finds
# the record as it was (no notice: nothing missing, set aside or started over), takes
# the lock the killed run held, and removes the temp file it may have left; its unlock
# count, money and items are at least what the record held before the killed run, since a
# defender's run only adds to them. Each point is printed, so a failure can be repeated
# alone: `kill_save.sh CRYSTALKEEP SEED`.
set -eu
ck="$1"
seed=${2:-34}
dir=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
save="$dir/r.json"

# A figure of the record: a named field, or the items' total count.
field() { sed -n "s/^ *\"$1\": \([0-9.eE+-]*\).*/\1/p" "$2" | head -n 1; }
items() { sed -n 's/^ *"[a-z_]*\/[^"]*": \([0-9.eE+-]*\).*/\1/p' "$1" | awk '{ n += $1 } END { print n + 0 }'; }
figures() { echo "unlock=$(field m_unlockNum "$1") gold=$(field m_gold "$1") diamond=$(field m_diamond "$1") items=$(items "$1")"; }
# Whether every figure of the first line is at most the second's.
at_most() {
    echo "$1 $2" | awk '{ for (i = 1; i <= 4; i++) { split($i, a, "="); split($(i + 4), b, "="); if (a[2] + 0 > b[2] + 0) exit 1 } }'
}

# A whole run, timed: the kills fall over it and a little past its end. It wins the level;
# a new start finds the next level open and the money and items as the run left them.
start=$(date +%s%N)
"$ck" play --agent defender --seed 1 --save "$save" >/dev/null 2>&1
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ -s "$save" ] || { echo "the first run saved nothing"; exit 1; }
echo "a whole run takes ${took} ms"
won=$(figures "$save")
[ "$(field m_unlockNum "$save")" = "8.0" ] || { echo "the won level opened no level: $won"; exit 1; }
"$ck" boot --frames 90 --save "$save" >/dev/null
[ "$(figures "$save")" = "$won" ] || { echo "a new start changed the record: $won, then $(figures "$save")"; exit 1; }

lost=0
i=0
for at in $(awk -v s="$seed" -v t="$took" 'BEGIN { srand(s); for (i = 0; i < 50; i++) printf "%.3f\n", rand() * t * 1.1 / 1000 }'); do
    i=$((i + 1))
    held=$(figures "$save")
    echo "kill $i at ${at}s (seed $i): $held"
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
    now=$(figures "$save")
    at_most "$held" "$now" || { echo "kill $i at ${at}s: the record lost progress: $held, then $now"; lost=$((lost + 1)); }
    if ls "$dir" | grep -q '\.tmp'; then echo "kill $i at ${at}s: a temp file was left"; ls "$dir"; lost=$((lost + 1)); fi
    ls "$dir" | grep -q damaged && { echo "kill $i at ${at}s: a record was set aside"; ls "$dir"; lost=$((lost + 1)); }
done
echo "$i kills, $lost lost"
[ "$i" -eq 50 ] && [ "$lost" -eq 0 ]
