#!/bin/sh
# Installs the Debian packages the build needs; without root it names the one command to run.
set -e
PKGS="cmake g++ make libgtest-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = "0" ]; then
  echo "installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing
else
  echo "missing Debian packages:$missing; install them with:" >&2
  echo "sudo apt-get install -y$missing"
  exit 1
fi
