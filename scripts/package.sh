#!/usr/bin/env bash
# Builds Orbilune and makes the Debian package build/orbilune_<version>_<arch>.deb.
# Install it with:  sudo apt install ./build/orbilune_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
# cpack's Debian generator reads the programs' libraries with `file` and dpkg-shlibdeps.
scripts/setup.sh dpkg-dev file
scripts/build.sh
(cd build && cpack -G DEB)
ls build/orbilune_*.deb
