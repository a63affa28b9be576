#!/bin/sh
# Installs the Debian packages that are missing: those the game needs, and
# with "all" (the default) those the tests and benchmarks need too. When
# nothing is missing it neither updates the package lists nor asks for root.
#   install-deps.sh [game|all]
set -e
GAME="build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpixman-1-dev libpng-dev libpugixml-dev libsqlite3-dev fonts-dejavu-core"
TESTS="clang libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth x11-utils xdotool"
case "${1:-all}" in
  game) WANT="$GAME" ;;
  all) WANT="$GAME $TESTS" ;;
  *) echo "usage: install-deps.sh [game|all]" >&2; exit 2 ;;
esac
MISSING=""
for p in $WANT; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then MISSING="$MISSING $p"; fi
done
[ -z "$MISSING" ] && exit 0
echo "installing:$MISSING"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq || true
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $MISSING >/dev/null
