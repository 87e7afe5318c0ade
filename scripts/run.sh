#!/usr/bin/env bash
# Sets up what is missing, builds Orbilune and starts the window program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/gui/orbilune "$@"
