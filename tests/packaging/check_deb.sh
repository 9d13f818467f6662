#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root, checks what it installs with Debian's and
# freedesktop's validators, runs the installed tools from it and starts the program the way its
# menu entry does. Usage: check_deb.sh tirel12_VERSION_amd64.deb
set -euo pipefail
deb=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
# Beside the package, not in /tmp: the program refuses a working folder on a memory-backed disk.
scratch=$(mktemp -d -p "$(dirname "$deb")" check.XXXXXX)
root=$scratch/root
program=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$root"
fail() { echo "FAIL: $*" >&2; exit 1; }

for f in usr/bin/tirel12 usr/bin/tirel12-cli usr/bin/tirel12-sim usr/share/applications/tirel12.desktop \
         usr/share/icons/hicolor/scalable/apps/tirel12.svg usr/share/tirel12/Tirel12.html \
         usr/share/metainfo/ru.tirel12.tirel12.metainfo.xml usr/share/doc/tirel12/copyright \
         usr/share/doc/tirel12/changelog.gz; do
  [ -e "$root/$f" ] || fail "package lacks $f"
done

# Depends computed from the programs: the C library and Qt, each with the version it was built with.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6printsupport6 libqt6serialport6; do
  grep -qE "(^|, )$lib \(>= [0-9][^)]*\)" <<<"$depends" || fail "Depends does not name $lib with a version: $depends"
done
grep -q 'qt6-qpa-plugins' <<<"$depends" || fail "Depends lacks the display plug-ins (qt6-qpa-plugins): $depends"
grep -q ftdi <<<"$depends" && fail "Depends names libftdi: $depends"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "Tirel-12 software developers <packages@tirel12.ru>" ] ||
  fail "Maintainer is $(dpkg-deb -f "$deb" Maintainer)"

# Stripped programs, their symbols in the -dbgsym package beside it.
for p in tirel12 tirel12-cli tirel12-sim; do
  readelf -S "$root/usr/bin/$p" | grep -qE '\.(symtab|debug_info)' && fail "$p is not stripped"
done
dbgsym=$(ls "$(dirname "$deb")"/tirel12-dbgsym_*_amd64.*deb 2>/dev/null | head -n 1 || true)
[ -n "$dbgsym" ] || fail "no tirel12-dbgsym package beside $deb"
symbols=$(dpkg-deb -c "$dbgsym" | grep -cE '/usr/lib/debug/\.build-id/../.*\.debug$' || true)
[ "$symbols" -eq 3 ] || fail "$dbgsym holds debug symbols for $symbols programs, not 3"

# The validators accept the installed files and say nothing.
out=$(desktop-file-validate "$root/usr/share/applications/tirel12.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/ru.tirel12.tirel12.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $out"
grep -qE '^[EWIP]:' <<<"$out" && fail "appstreamcli validate: $out"
grep -q '<modalias>usb:v0403p6001d\*</modalias>' "$root/usr/share/metainfo/ru.tirel12.tirel12.metainfo.xml" ||
  fail "the metadata does not provide the USB programmer's modalias"
"$here/man_pages.sh" "$root/usr/share/man" "$root/usr/bin"

desktop=$root/usr/share/applications/tirel12.desktop
grep -q '^MimeType=application/x-tirel12;$' "$desktop" || fail "desktop entry declares no type"
grep -qx 'Exec=tirel12 --workdir "~/Tirel12" %f' "$desktop" || fail "desktop entry: $(grep ^Exec= "$desktop")"
grep -q '<glob pattern="\*.t12"/>' "$root/usr/share/mime/packages/tirel12.xml" || fail "package lacks the *.t12 type"
rule=$root/lib/udev/rules.d/60-tirel12.rules
[ -f "$rule" ] || fail "package lacks the udev rule /lib/udev/rules.d/60-tirel12.rules"
grep -q 'ATTRS{product}=="USB-Programmer T-120K".*TAG+="uaccess".*SYMLINK+="tirel12-programmer"' "$rule" ||
  fail "udev rule does not give the cable uaccess and /dev/tirel12-programmer"
ldd "$root/usr/bin/tirel12" | grep -q ftdi && fail "tirel12 is linked to libftdi"

version=$("$root/usr/bin/tirel12-cli" --version)
[ "$version" = $'ПО Тирель-12\nВерсия 1.1' ] || fail "tirel12-cli --version printed: $version"
version=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/tirel12" --version)
[ "$version" = $'ПО Тирель-12\nВерсия 1.1' ] || fail "tirel12 --version printed: $version"

"$root/usr/bin/tirel12-cli" new --band 3 -o "$scratch/x.t12"
[ "$(stat -c %s "$scratch/x.t12")" -eq 1536 ] || fail "new did not write 1536 bytes"
lines=$("$root/usr/bin/tirel12-cli" params "$scratch/x.t12" --decimal-separator , | wc -l)
[ "$lines" -eq 173 ] || fail "params printed $lines lines"
"$root/usr/bin/tirel12-cli" params "$scratch/x.t12" | grep -q $'^frq\t438МГц - 470МГц (Р39)$' || fail "band 3 not in params"

# The menu entry, started by GLib's launcher as a desktop would, for a user without ~/Tirel12:
# the program makes the folder and starts in it.
home=$scratch/home
mkdir -p "$home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
HOME=$home XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=offscreen PATH="$root/usr/bin:$PATH" \
  XDG_DATA_DIRS="$root/usr/share:/usr/share" gio launch "$desktop" || fail "gio launch $desktop failed"
for _ in $(seq 100); do
  [ -f "$home/Tirel12/config.ini" ] && break
  sleep 0.1
done
[ -f "$home/Tirel12/config.ini" ] || fail "the menu entry's program made no ~/Tirel12/config.ini"
[ -d "$home/Tirel12/Save" ] || fail "the menu entry's program made no ~/Tirel12/Save"
# Its lock names it: the first line of a lock file is the process id of its holder.
lock=$(ls "$scratch"/runtime/tirel12-*.lock | head -n 1)
program=$(head -n 1 "$lock")
[ "$(readlink "/proc/$program/exe")" = "$root/usr/bin/tirel12" ] ||
  fail "the menu entry started $(readlink "/proc/$program/exe"), not the packaged tirel12"
[ "$(readlink "/proc/$program/cwd")" = "$home/Tirel12" ] || fail "the program runs in $(readlink "/proc/$program/cwd")"
kill "$program"
program=
echo "package check: 1 passed, 0 failed"
