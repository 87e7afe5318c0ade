#!/usr/bin/env bash
# Fails when clang-format (the house style in .clang-format) would change any C++ file of the
# tree, and names the files. `clang-format -i FILE` brings a file to the style.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang-format

mapfile -d '' files < <(find . \( -path './build*' -o -path './.git' \) -prune -o \
                             \( -name '*.cpp' -o -name '*.h' \) -type f -print0 | sort -z)
# One run over all files; each file it would change is named in a "file:line:col: error" line.
mapfile -t unformatted < <(clang-format --dry-run --Werror "${files[@]}" 2>&1 |
                           sed -n 's|^\./\([^:]*\):[0-9]*:[0-9]*: error:.*|\1|p' | sort -u)
if [ ${#unformatted[@]} -ne 0 ]; then
    echo "check-format: clang-format would change these files (run clang-format -i on them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"
