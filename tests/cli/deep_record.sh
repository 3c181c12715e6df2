#!/bin/sh
# A saved record nested 100,000 deep is damage, not a crash: it is set aside, the game
# goes on from the previous generation, and the next start is an ordinary one.
set -eu
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
save="$dir/record.json"
# Two runs: the second save keeps the first as the previous generation.
"$bin" boot --frames 90 --save "$save" >/dev/null
"$bin" boot --frames 90 --save "$save" >/dev/null
[ -s "$save.prev" ] || { echo "no previous generation to fall back on"; exit 1; }
awk 'BEGIN { printf "{\"version\": 1.3, \"record\": {\"m_gold\": 1, \"deep\": ";
             for (i = 0; i < 100000; i++) printf "[";
             for (i = 0; i < 100000; i++) printf "]";
             printf "}}" }' >"$save"
out1=$("$bin" boot --frames 90 --save "$save" 2>&1)
echo "$out1"
echo "$out1" | grep -q "nested deeper than 256 levels" || { echo "the deep record was not reported"; exit 1; }
echo "$out1" | grep -q "goes on from the previous record" || { echo "the previous generation was not loaded"; exit 1; }
ls "$dir" | grep -q "record.json.damaged-" || { echo "the deep record was not set aside"; exit 1; }
out2=$("$bin" boot --frames 90 --save "$save" --trace 2>&1)
if echo "$out2" | grep -E "^\[[0-9]+\] error:|could not be read" >/dev/null; then
  echo "$out2" | grep -E "error:|could not be read"
  exit 1
fi
echo "$out2" | grep -q "Load--unlockNum" || { echo "the next start did not restore the record"; exit 1; }
exit 0
