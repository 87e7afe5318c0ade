#!/usr/bin/env bash
# Checks the Debian package made by scripts/package.sh: its entry and metainfo validate, it holds
# what a desktop needs, and the orbilune-report it installs runs. The package is unpacked into a
# scratch root, which is what installing it would put on the disk.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/setup.sh desktop-file-utils appstream man-db

deb=$(ls build/orbilune_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

fail() { echo "check_package: $*" >&2; exit 1; }

desktop-file-validate "$root/usr/share/applications/orbilune.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.example.orbilune.metainfo.xml"
for file in usr/bin/orbilune usr/bin/orbilune-report usr/share/doc/orbilune/copyright \
            usr/share/man/man1/orbilune-report.1.gz \
            usr/share/icons/hicolor/48x48/apps/orbilune.png usr/share/icons/hicolor/128x128/apps/orbilune.png \
            usr/share/icons/hicolor/256x256/apps/orbilune.png; do
    [ -e "$root/$file" ] || fail "the package lacks $file"
done
man -l "$root/usr/share/man/man1/orbilune-report.1.gz" > /dev/null 2>&1 || fail "the manual page does not format"

# The dependencies are worked out from the libraries the programs use.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6core6 libc6 libswe2.0 libsqlite3-0 tzdata; do
    grep -q "$library" <<< "$depends" || fail "Depends lacks $library: $depends"
done

# The installed command-line program writes a report.
out=$(mktemp -d)
trap 'rm -rf "$root" "$out"' EXIT
LD_LIBRARY_PATH= "$root/usr/bin/orbilune-report" --birth 15.03.1985 --name Иван --surname Петров \
    --today 12.12.2026 --output "$out/report.html"
grep -q "Pisces.jpg" <(iconv -f cp1251 -t utf-8 "$out/report.html") || fail "the report names no picture"
[ -s "$out/Pisces.jpg" ] || fail "the picture was not written beside the report"
# The natal chart loads the astronomical library, which the package depends on by name.
LD_LIBRARY_PATH= "$root/usr/bin/orbilune-report" --birth 15.03.1985 --birth-time 14:30 --place Москва \
    --sections natal --format text | grep -q "Солнце: 24°49′ Рыбы, дом 9" || fail "the natal chart is not written"
echo "check_package: $(basename "$deb") holds, validates and runs"
