#!/bin/sh
# The window check fails on each way a window can be forgotten, on a list and walks of its own.
set -u
script="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'market\nfight\n' > "$dir/a.windows"
printf 'fight\n' > "$dir/b.windows"
good='# head
market | fight.Head
fight | a level start
exchgold | no opener: tested shown directly by Exchange.TheBatchLadder
'
fails_with() {  # LIST MESSAGE WALK...
    printf '%s' "$1" > "$dir/list.txt"
    want="$2"
    shift 2
    if out=$(sh "$script" "$dir/list.txt" "$dir" "$@"); then echo "passed with the list:"; cat "$dir/list.txt"; exit 1; fi
    echo "$out" | grep -qF "window check: $want" || { echo "$out"; echo "(expected: $want)"; exit 1; }
}
printf '%s' "$good" > "$dir/list.txt"
out=$(sh "$script" "$dir/list.txt" "$dir" a b) || { echo "$out"; echo "a list the walks cover was refused"; exit 1; }
echo "$out" | grep -qx "market - a" || { echo "$out"; echo "the walk reaching market is not named"; exit 1; }
echo "$out" | grep -qx "fight - a, b" || { echo "$out"; echo "the walks reaching fight are not named"; exit 1; }
fails_with "${good}pausemenu | pause.PauseBt
" "pausemenu (opened by: pause.PauseBt) is reached by no walk" a b
fails_with "$good" "market (opened by: fight.Head) is reached by no walk" b
fails_with "market | fight.Head
" "fight is reached by a, b but missing from" a b
fails_with "$(printf '%s' "$good" | sed 's/^fight | .*/fight | no opener: tested shown directly by X.Y/')
" "fight is listed as \"no opener: tested shown directly by X.Y\" but a, b reach it" a b
fails_with "${good}market | fight.Head
" "market is listed twice" a b
fails_with "${good}market fight.Head
" "line 5 of $dir/list.txt has no \"|\": market fight.Head" a b
fails_with "$good" "walk c wrote no list of the windows it reached" a b c
echo "window check: refuses each window left out"
