#!/usr/bin/env bash
# Installs the Debian packages that building and testing Orbilune need, when any is missing;
# further packages a script needs are given as arguments.
# Runs apt-get through sudo when not started as root.
set -euo pipefail

# libswe-dev: the astronomical library the natal chart is computed with (build).
# poppler-utils: the tests read the PDF reports back with pdftotext, pdffonts, pdfinfo and pdfimages.
# swetest: the astronomical library's reference program, which a test sets the charts beside.
# python3: the tests read the JSON reports back with its JSON reader; python3-icalendar reads the
# Moon calendar's iCalendar file back.
packages=(cmake make g++ libgtest-dev libbenchmark-dev libsqlite3-dev libswe-dev qt6-base-dev qt6-translations-l10n
          fonts-dejavu-core poppler-utils python3 python3-icalendar swetest "$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Устанавливаются недостающие пакеты: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "Нужны права администратора для установки пакетов, но sudo не найден." >&2
        exit 1
    fi
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
