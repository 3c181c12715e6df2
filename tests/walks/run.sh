#!/bin/sh
# Plays a walk with the command: run.sh CRYSTALKEEP WALK
# A walk starts on a fresh record, or on a copy of the prepared record its
# "# record: FILE" line names (under records/ beside the walks); "# after: OTHER.walk"
# plays that walk first on the same copy, so this one sees what it saved.
set -eu
ck=$1
walk=$2
dir=$(dirname "$walk")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
record=$(sed -n 's/^# record: *//p' "$walk" | head -n 1)
after=$(sed -n 's/^# after: *//p' "$walk" | head -n 1)
save="$tmp/save.json"
if [ -n "$record" ]; then
    cp "$dir/records/$record" "$save"
fi
if [ -n "$after" ]; then
    "$ck" walk "$dir/$after" --save "$save" > "$tmp/after.txt" || { cat "$tmp/after.txt"; exit 1; }
fi
"$ck" walk "$walk" --save "$save"
