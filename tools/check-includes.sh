#!/bin/sh
# Every quoted include is written from the project root, and host/ and headless/
# never reach into the logic.
cd "$(dirname "$0")/.." || exit 2
status=0
bad=$(grep -rnE '^\s*#\s*include\s+"' logic headless host cli tests bench \
      | grep -vE '#\s*include\s+"(logic|headless|host|cli|tests|bench)/')
if [ -n "$bad" ]; then
    echo "includes not written from the project root:"; echo "$bad"; status=1
fi
leak=$(grep -rnE '#\s*include\s+"logic/' host headless)
if [ -n "$leak" ]; then
    echo "host/ or headless/ includes the logic:"; echo "$leak"; status=1
fi
[ $status -eq 0 ] && echo "includes: all written from the root"
exit $status
