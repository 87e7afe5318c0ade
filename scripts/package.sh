#!/usr/bin/env bash
# Builds Orbilune and makes the Debian package build/orbilune_<version>_<arch>.deb.
# Install it with:  sudo apt install ./build/orbilune_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dpkg-dev
scripts/build.sh
(cd build && cpack -G DEB)
ls build/orbilune_*.deb
