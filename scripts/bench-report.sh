#!/usr/bin/env bash
# How long orbilune-report takes for a whole report, against `cat` of the same bytes: the cost
# of starting the program (mostly loading Qt Core) and composing the report, over that of
# printing a file. The HTML report must stay within 3 times cat's time; the text and PDF reports
# are measured beside it.
#
#   scripts/bench-report.sh [build folder]      (build/ by default; built first when needed)
#
# Runs hyperfine (Debian's package, installed when missing) without a shell, in a temporary
# folder in memory where there is one (/dev/shm), so that the disk's flushes of the picture
# file do not count: only the program is measured.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
limit=3

if ! command -v hyperfine >/dev/null 2>&1; then
    echo "Устанавливается hyperfine"
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends hyperfine
fi
if [ ! -x "$build/cli/orbilune-report" ] || [ ! -e "$build/cli/orbilune-report-pdf.so" ]; then
    [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --parallel "$(nproc)" --target orbilune-report orbilune-report-pdf
fi
program=$(realpath "$build/cli/orbilune-report")

parent=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && parent=/dev/shm
work=$(mktemp -d "$parent/orbilune-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
export LC_ALL=C.UTF-8 LANG=C.UTF-8

report=("$program" --birth 15.03.1985 --name Иван --surname Петров --today 12.12.2026 --sections all)
"${report[@]}" > report.html
echo "Полный HTML-отчет: $(stat -c %s report.html) байт, картинка знака пишется рядом."

hyperfine --shell=none --warmup 20 --runs 300 --export-csv fast.csv \
    --command-name "cat" "cat report.html" \
    --command-name "html" "${report[*]}" \
    --command-name "text" "${report[*]} --format text"
hyperfine --shell=none --warmup 3 --runs 30 --export-csv pdf.csv \
    --command-name "pdf" "${report[*]} --format pdf --output report.pdf"

# The CSV columns: command, mean, stddev, median, user, system, min, max (seconds).
column() { awk -F, -v name="$1" -v field="$2" '$1 == name { print $field }' fast.csv pdf.csv; }
ms() { awk -v s="$1" 'BEGIN { printf "%.1f", s * 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo
printf '%-6s %12s %12s %14s\n' "" "медиана, мс" "среднее, мс" "медиана / cat"
for name in cat html text pdf; do
    printf '%-6s %12s %12s %14s\n' "$name" "$(ms "$(column "$name" 4)")" "$(ms "$(column "$name" 2)")" \
        "$(ratio "$(column "$name" 4)" "$(column cat 4)")"
done
html=$(ratio "$(column html 4)" "$(column cat 4)")
if awk -v r="$html" -v l="$limit" 'BEGIN { exit !(r > l) }'; then
    echo "HTML-отчет медленнее cat в $html раза: больше допустимых $limit." >&2
    exit 1
fi
echo "HTML-отчет: $html времени cat (допустимо до $limit)."
