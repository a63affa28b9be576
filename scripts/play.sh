#!/bin/sh
# Installs what the game needs and is missing, builds the game alone (in
# build-play/, without tests or benchmarks) and starts it: in a window when
# there is a display, otherwise as a headless demonstration. Run again with
# nothing changed, it goes straight to the game.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh game
if [ ! -f build-play/CMakeCache.txt ]; then
  cmake -S . -B build-play -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQL_TESTS=OFF -DQL_BENCH=OFF >/dev/null
fi
cmake --build build-play -j"$(nproc)" --target quenlow publish
exec ./build-play/tools/quenlow "$@"
