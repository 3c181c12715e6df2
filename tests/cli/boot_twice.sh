#!/bin/sh
# Two runs of the command on one saved record: the first writes it, the second
# restores it, and neither misuses the host or loses the record.
set -eu
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
save="$dir/record.json"
out1=$("$bin" boot --frames 90 --save "$save")
echo "$out1"
echo "$out1" | grep -q "scenes loaded: 1 1" || { echo "start menu was not loaded"; exit 1; }
echo "$out1" | grep -q "saves: [1-9]" || { echo "nothing was saved"; exit 1; }
[ -s "$save" ] || { echo "no record on disk"; exit 1; }
out2=$("$bin" boot --frames 90 --save "$save" --trace 2>&1)
if echo "$out2" | grep -E "^\[[0-9]+\] error:|could not be read" >/dev/null; then
  echo "$out2" | grep -E "error:|could not be read"
  exit 1
fi
echo "$out2" | grep -q "Load--unlockNum" || { echo "the second run did not restore the record"; exit 1; }
ls "$dir" | grep -q damaged && { echo "a record was set aside"; exit 1; }
exit 0
