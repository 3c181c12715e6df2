#!/bin/sh
# Every window that something in the game opens is reached by some walk.
#   check-walk-windows.sh LIST DIR WALK...
# LIST holds one window a line, "NAME | what opens it" ("no opener: ..." or "no walk: ..."
# for the windows no walk is asked to reach); DIR holds WALK.windows for each walk named,
# the windows it reached (`crystalkeep walk FILE --windows DIR/WALK.windows`). Prints each
# window of the list with the walks that reach it, then what does not hold.
set -u
list="$1"
dir="$2"
shift 2
status=0
[ -r "$list" ] || { echo "no window list $list"; exit 2; }
reached=$(mktemp)
trap 'rm -f "$reached"' EXIT
for walk in "$@"; do
    if [ ! -f "$dir/$walk.windows" ]; then
        echo "window check: walk $walk wrote no list of the windows it reached ($dir/$walk.windows)"
        status=1
        continue
    fi
    sed "s/\$/ $walk/" "$dir/$walk.windows" >> "$reached"
done
# One awk pass: the list's lines against the windows the walks reached.
awk -v listfile="$list" -v reachedfile="$reached" '
    BEGIN {
        while ((getline line < reachedfile) > 0) {
            split(line, f, " ")
            walks[f[1]] = walks[f[1]] (walks[f[1]] == "" ? "" : ", ") f[2]
        }
    }
    /^[ \t]*(#|$)/ { next }
    {
        bar = index($0, "|")
        if (bar == 0) { problems[++np] = "line " FNR " of " listfile " has no \"|\": " $0; next }
        name = substr($0, 1, bar - 1); gsub(/[ \t]/, "", name)
        opener = substr($0, bar + 1); sub(/^[ \t]+/, "", opener)
        if (name in listed) problems[++np] = name " is listed twice"
        listed[name] = 1
        exempt = opener ~ /^no (opener|walk)/
        if (name in walks) {
            print name " - " walks[name]
            if (exempt) problems[++np] = name " is listed as \"" opener "\" but " walks[name] " reach it"
        } else if (exempt) {
            print name " - " opener
        } else {
            print name " - reached by no walk"
            problems[++np] = name " (opened by: " opener ") is reached by no walk"
        }
    }
    END {
        for (w in walks) if (!(w in listed)) problems[++np] = w " is reached by " walks[w] " but missing from " listfile
        for (i = 1; i <= np; ++i) print "window check: " problems[i]
        exit np > 0
    }
' "$list" || status=1
exit $status
