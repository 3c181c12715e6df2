#!/bin/sh
# The command's play: one result line on standard output, progress on standard error, a
# saved record when asked, and a non-zero status for a level that is not there.
set -eu
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
out=$("$bin" play --scene 4 --level 1 --agent idle --limit 2 --save "$dir/record.json" 2>"$dir/progress")
echo "$out"
echo "$out" | grep -qE '^outcome=timeout grade=- time=120 kills=[0-9]+ gold=[0-9.]+ unlocked=1 escaped=0 limit=0 record=file hash=[0-9a-f]{16}$' ||
  { echo "no result line"; exit 1; }
[ "$(echo "$out" | wc -l)" -eq 1 ] || { echo "more than the result line"; exit 1; }
grep -q "^play: 1 min, wave 1 of 4" "$dir/progress" || { echo "no progress line"; exit 1; }
[ -s "$dir/record.json" ] || { echo "no record on disk"; exit 1; }
if "$bin" play --scene 4 --level 9 >/dev/null 2>"$dir/err"; then echo "a missing level was played"; exit 1; fi
grep -q "no level 9 in scene 4" "$dir/err" || { cat "$dir/err"; exit 1; }
exit 0
