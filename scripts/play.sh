#!/bin/sh
# Installs what the game needs, builds it and starts it: in a window when
# there is a display, otherwise as a headless demonstration.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec ./build/tools/quenlow "$@"
