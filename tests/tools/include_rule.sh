#!/bin/sh
# The include rule refuses each kind of include it forbids, on a small tree of its own.
set -u
script="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fails_on() {  # FILE LINE MESSAGE
    rm -rf "$dir/t"; mkdir -p "$dir/t/logic/core" "$dir/t/host"
    echo '#include "host/entry.h"' > "$dir/t/logic/core/ok.h"
    mkdir -p "$dir/t/$(dirname "$1")"; echo "$2" > "$dir/t/$1"
    if out=$(sh "$script" "$dir/t"); then echo "passed with $1: $2"; exit 1; fi
    echo "$out" | grep -q "$3" || { echo "$out"; exit 1; }
}
for inc in logic/scripts/global.h logic/ui/fight.h logic/GameEntry.h logic/SaveData.h logic/name_check.h; do
    fails_on logic/core/bad.cpp "#include \"$inc\"" "logic/core/ includes a module"
done
fails_on headless/x.cpp '#include "logic/core/game.h"' "host/ or headless/ includes the logic"
fails_on logic/scripts/x.cpp '#include "../core/game.h"' "not written from the project root"
rm -rf "$dir/t"; mkdir -p "$dir/t/logic/core" "$dir/t/logic/scripts"
printf '#include "logic/core/game.h"\n#include "logic/crystalkeep.h"\n#include "host/entry.h"\n' > "$dir/t/logic/core/game.h"
echo '#include "logic/core/game.h"' > "$dir/t/logic/scripts/global.h"
sh "$script" "$dir/t" >/dev/null || { echo "a tree that keeps the rule was refused"; exit 1; }
echo "include rule: refuses what it forbids"
