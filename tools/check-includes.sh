#!/bin/sh
# Every quoted include is written from the project root, host/ and headless/ never
# reach into the logic, and logic/core/, the mechanism the modules stand on, includes
# none of them: only host/, itself and the embedding header. The tree checked is the
# project's own unless a root is given.
cd "${1:-$(dirname "$0")/..}" || exit 2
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
up=$(grep -rnE '#\s*include\s+"logic/' logic/core \
    | grep -vE ':[0-9]+:\s*#\s*include\s+"logic/(core/|crystalkeep\.h")')
if [ -n "$up" ]; then
    echo "logic/core/ includes a module or the composition above it:"; echo "$up"; status=1
fi
[ $status -eq 0 ] && echo "includes: all written from the root"
exit $status
