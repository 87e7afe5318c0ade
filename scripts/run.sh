#!/usr/bin/env bash
# Sets up what is missing, builds Orbilune and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -x build/app/orbilune ]; then
    exec build/app/orbilune "$@"
fi
echo "Сборка готова. Окна программы еще нет: пока собраны ядро расчетов и его тесты (scripts/test.sh)."
