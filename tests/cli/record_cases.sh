#!/bin/sh
# The command on each way a player's record or an option can go wrong: one row a case.
#
#   name | setup | status | text | keep | arguments
#
# setup prepares a fresh folder $d (the record is $d/r.json); status is ok or fail; text
# must appear on standard error (out:text: on standard output); with keep, every file
# the setup left must still be in the folder byte for byte, under its own name or a
# name that starts with it (the name it was set aside under).
set -eu
ck="$1"
root=$(mktemp -d)
holder=
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$root"' EXIT

# A played record and its previous generation, made once and copied for each row.
mkdir "$root/played"
"$ck" boot --frames 90 --save "$root/played/r.json" >/dev/null
"$ck" boot --frames 90 --save "$root/played/r.json" >/dev/null
[ -s "$root/played/r.json.prev" ] || { echo "no played record to start from"; exit 1; }

newer() { sed 's/"version": *[0-9.]*/"version": 99/' "$1" >"$1.new" && mv "$1.new" "$1"; }

setup() {
    case "$1" in
        none) ;;
        played) cp "$root/played/r.json" "$root/played/r.json.prev" "$d/" ;;
        readonly) setup played; chmod 444 "$d/r.json" ;;
        newer) setup played; newer "$d/r.json" ;;
        newer-alone) setup played; rm "$d/r.json.prev"; newer "$d/r.json" ;;
        newer-both) setup played; newer "$d/r.json"; newer "$d/r.json.prev" ;;
        ill-typed) setup played; printf '{"version": 1.3, "record": {"m_gold": "lots"}}' >"$d/r.json" ;;
        not-ours) setup played; printf '{"version": 1, "record": {"gold": "lots"}}' >"$d/r.json" ;;
        huge) setup played; head -c 5000000 /dev/zero | tr '\0' ' ' >"$d/r.json" ;;
        folder) mkdir "$d/r.json"; echo inside >"$d/r.json/keep" ;;
        held)
            setup played
            "$ck" boot --frames 1000000 --save "$d/r.json" >/dev/null 2>&1 &
            holder=$!
            i=0
            while [ ! -s "$d/r.json.lock" ]; do
                i=$((i + 1)); [ $i -lt 200 ] || { echo "the first run took no lock"; exit 1; }
                sleep 0.05
            done ;;
        leftover) setup played; echo half >"$d/r.json.tmp-AbC123"; echo half >"$d/r.json.tmp" ;;
        tick-inf) printf 'tick inf\n' >"$d/w.walk" ;;
        tick-long) printf 'tick 1e9\n' >"$d/w.walk" ;;
        key-nan) printf 'tick 1\nkey nan\n' >"$d/w.walk" ;;
        empty-walk) printf '# only a comment\n\n' >"$d/w.walk" ;;
        no-record) printf '# record: none.json\ntick 1\n' >"$d/w.walk" ;;
        bad-channel) printf '# channel: ios\ntick 1\n' >"$d/w.walk" ;;
        no-windows-dir) printf 'tick 1\n' >"$d/w.walk" ;;
        *) echo "no setup $1"; exit 1 ;;
    esac
}

# (A file that a running holder replaces meanwhile is passed over.)
snapshot() {
    (cd "$d" && find . -type f ! -name '*.walk' | sort | while read -r f; do
        if sum=$( { md5sum <"$f"; } 2>/dev/null); then echo "$(echo "$sum" | cut -c1-32) $f"; fi
    done)
}

# Every file of the snapshot is still in the folder with its bytes, under a name that starts with its own.
kept() {
    while read -r sum f; do
        found=
        for g in $(cd "$d" && find . -type f); do
            case "$g" in "$f"*) [ "$(md5sum <"$d/$g" | cut -c1-32)" = "$sum" ] && found=1 ;; esac
        done
        [ -n "$found" ] || { echo "lost: $f"; return 1; }
    done <"$1"
}

failed=0
n=0
while IFS='|' read -r name set status text keep args; do
    trim() { echo "$1" | sed 's/^ *//; s/ *$//'; }
    name=$(trim "$name")
    case "$name" in ''|'#'*) continue ;; esac
    set=$(trim "$set"); status=$(trim "$status"); keep=$(trim "$keep"); text=$(trim "$text")
    n=$((n + 1))
    d="$root/case$n"
    mkdir "$d"
    setup "$set"
    snapshot >"$root/before$n"
    rc=0
    eval "\"\$ck\" $args" >"$root/out$n" 2>"$root/err$n" || rc=$?
    if [ -n "$holder" ]; then kill "$holder" 2>/dev/null || true; wait "$holder" 2>/dev/null || true; holder=; fi
    chmod -R u+w "$d"
    why=
    case "$status" in
        ok) [ $rc -eq 0 ] || why="exit status $rc, not 0" ;;
        fail) [ $rc -ne 0 ] || why="exit status 0, not a failure" ;;
    esac
    case "$text" in
        out:*) grep -qF -- "${text#out:}" "$root/out$n" || why="$why; no \"${text#out:}\" on standard output" ;;
        *) grep -qF -- "$text" "$root/err$n" || why="$why; no \"$text\" on standard error" ;;
    esac
    # The temp files a killed run left are gone once the next run holds the record.
    if [ "$set" = leftover ] && ls "$d"/r.json.tmp* >/dev/null 2>&1; then why="$why; a killed run's temp file was left"; fi
    if [ "$keep" = keep ] && ! kept "$root/before$n" >"$root/lost$n"; then why="$why; $(cat "$root/lost$n")"; fi
    if [ -n "$why" ]; then
        failed=$((failed + 1))
        echo "FAIL $name: $why"
        echo "  crystalkeep $args"
        sed 's/^/  stdout: /' "$root/out$n" | head -n 5
        sed 's/^/  stderr: /' "$root/err$n" | head -n 5
    else
        echo "ok   $name"
    fi
done <<'EOF'
# name                  | setup       | status | text                                                  | keep | arguments
missing folder          | none        | fail   | record not saved: cannot create a temporary file       | keep | boot --frames 90 --save "$d/no/r.json"
missing folder, play    | none        | fail   | out:outcome=timeout                                   | keep | play --agent idle --limit 1 --save "$d/no/r.json"
read-only record        | readonly    | fail   | r.json is read-only                                    | keep | boot --frames 90 --save "$d/r.json"
newer, good previous    | newer       | ok     | newer version of the game (99; this one is 1.3)       | keep | boot --frames 90 --save "$d/r.json"
newer, goes on          | newer       | ok     | the game goes on from the previous record             | keep | boot --frames 90 --save "$d/r.json"
newer, no previous      | newer-alone | ok     | and the game starts from a fresh record               | keep | play --agent idle --limit 1 --save "$d/r.json"
newer, newer previous   | newer-both  | ok     | is of a newer version too and was kept as             | keep | play --agent idle --limit 1 --save "$d/r.json"
ill-typed record        | ill-typed   | ok     | (field m_gold holds a text, not a number)             | keep | boot --frames 90 --save "$d/r.json"
record of nothing known | not-ours    | ok     | none of its fields is one of the saved record's        | keep | boot --frames 90 --save "$d/r.json"
huge record             | huge        | ok     | more than the 4 MB a record may have                  | keep | boot --frames 90 --save "$d/r.json"
a folder as the record  | folder      | fail   | is a folder, not a record file                        | keep | boot --frames 90 --save "$d/r.json"
two writers at once     | held        | fail   | is in use by another run (process                     | -    | boot --frames 90 --save "$d/r.json"
a killed run's temp     | leftover    | ok     | out:saves: 1                                          | -    | boot --frames 90 --save "$d/r.json"
seed -1                 | played      | fail   | --seed: must be a whole number from 0 to 4294967295   | keep | boot --seed -1 --save "$d/r.json"
seed past 32 bits       | played      | fail   | not 4294967296                                        | keep | play --seed 4294967296 --save "$d/r.json"
seed of 20 digits       | tick-inf    | fail   | not 99999999999999999999                              | -    | walk "$d/w.walk" --seed 99999999999999999999
top seed                | none        | ok     | out:frames: 1                                         | -    | boot --frames 1 --seed 4294967295
frames past the bound   | played      | fail   | --frames: must be a whole number from 0 to 1000000    | keep | boot --frames 99999999999999999999 --save "$d/r.json"
frames 1e3              | none        | ok     | out:frames: 1000 (                                    | -    | boot --frames 1e3
frame time inf          | played      | fail   | --frame-time: must be above 0 and at most 1 second    | keep | boot --frame-time inf --save "$d/r.json"
frame time nan          | played      | fail   | not nan                                               | keep | boot --frame-time nan --save "$d/r.json"
frame time 2 s          | played      | fail   | not 2                                                 | keep | boot --frame-time 2 --save "$d/r.json"
unknown channel         | played      | fail   | --channel: ios not in                                 | keep | boot --channel ios --save "$d/r.json"
play limit inf          | played      | fail   | --limit: must be above 0 and at most 1440 minutes     | keep | play --limit inf --save "$d/r.json"
unknown subcommand      | none        | fail   | no subcommand bott                                    | -    | bott --frames 1
walk tick inf           | tick-inf    | fail   | out:walk stopped at line 1: tick takes seconds, not inf | -  | walk "$d/w.walk"
walk tick 1e9           | tick-long   | fail   | out:tick takes 0 to 1800 seconds                      | -    | walk "$d/w.walk"
walk key nan            | key-nan     | fail   | out:key takes a key code, not nan                     | -    | walk "$d/w.walk"
empty walk              | empty-walk  | fail   | out:walk has no step                                  | -    | walk "$d/w.walk"
walk of a missing record| no-record   | fail   | names no record in                                    | -    | walk "$d/w.walk"
walk of an unknown channel| bad-channel | fail | # channel: ios names no channel of the game           | -    | walk "$d/w.walk"
windows into no folder  | no-windows-dir | fail | cannot write the windows reached to                  | -    | walk "$d/w.walk" --windows "$d/no/such/w.txt"
EOF
[ $n -gt 0 ] || { echo "no case ran"; exit 1; }
echo "$n cases, $failed failed"
[ $failed -eq 0 ]
