#!/bin/sh
# Installs the Debian packages the build, the game and the tests need.
set -e
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq || true
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake pkg-config clang \
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpng-dev libpugixml-dev libsqlite3-dev \
  fonts-dejavu-core libgtest-dev libgmock-dev googletest libbenchmark-dev \
  xvfb xauth >/dev/null
