#!/usr/bin/env bash
# The installer under Wine: silent install, the installed tirel12-cli.exe against the simulated
# radio on COM1 (write, verify, read back byte for byte), the installed tirel12.exe's window and
# its refusal of a second copy, then silent uninstall that keeps the user's files.
#   check-installed.sh SETUP.exe LINUX_SIM
set -euo pipefail
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
setup=$1 sim=$2
out=$(dirname "$setup")
run=$here/wine-run.sh
export WINEPREFIX=${WINEPREFIX:-$out/wine}
# The installed programs find their DLLs in their own folder or not at all.
export TIREL_WINE_BARE=1
fail() { echo "FAILED: $*" >&2; exit 1; }
win_path() { winepath -w "$1" 2>/dev/null; }

"$run" cmd /c exit >/dev/null 2>&1 || true  # the Wine server, apart from this script's output
program_files=$(win_path "$WINEPREFIX/drive_c/Program Files")
unix_dir=$WINEPREFIX/drive_c/Program\ Files/Tirel12

echo "-- silent install"
timeout 120 "$run" "$setup" /S || fail "the installer ended with $?"
for f in tirel12.exe tirel12-cli.exe Qt6Core.dll platforms/qwindows.dll Uninstall.exe Tirel12.html; do
  [ -f "$unix_dir/$f" ] || fail "not installed: $f"
done
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Тирель-12/Тирель-12.lnk" ] \
  || fail "no Start menu entry"
"$run" reg query 'HKLM\Software\Classes\Tirel12.ParameterSet\shell\open\command' | grep -q 'tirel12.exe' \
  || fail "no .t12 association"
echo "   installed into $program_files\\Tirel12"

work=$(mktemp -d)
sim_pid=
cleanup() { [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
"$sim" --link "$work/radio" --default-band 1 --model 2 --save "$work/saved.bin" > "$work/sim.out" 2>&1 &
sim_pid=$!
for _ in $(seq 50); do [ -e "$work/radio" ] && break; sleep 0.1; done
"$run" reg add 'HKLM\Software\Wine\Ports' /v COM1 /t REG_SZ /d "$work/radio" /f > /dev/null
wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true
"$run" cmd /c exit >/dev/null 2>&1 || true

cli() { (cd "$work" && timeout 120 "$run" "$unix_dir/tirel12-cli.exe" "$@"); }
echo "-- the installed tirel12-cli.exe against the simulated radio on COM1"
cli new --band 1 -o "Набор.t12" > /dev/null || fail "new"
cli write --force --port COM1 "Набор.t12" > "$work/write.txt" || fail "write: $(cat "$work/write.txt")"
grep -q "Запись данных успешно завершена." "$work/write.txt" || fail "write said: $(cat "$work/write.txt")"
cli verify --port COM1 "Набор.t12" > "$work/verify.txt" || fail "verify: $(cat "$work/verify.txt")"
cli read --port COM1 -o "Прочитано.t12" > "$work/read.txt" || fail "read: $(cat "$work/read.txt")"
cmp "$work/Набор.t12" "$work/Прочитано.t12" || fail "the set read back differs from the one written"
echo "   write, verify and read through COM1: the set read back is the one written, byte for byte"

echo "-- the installed tirel12.exe: main window, and a second copy refused"
shot=$out/tirel12-main-window.png
"$here/window-check.sh" "$unix_dir/tirel12.exe" "$shot" "$work/Набор.t12"

echo "-- silent uninstall keeps the user's files"
docs=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/Documents/Тирель-12
[ -d "$docs" ] || docs=$(find "$WINEPREFIX/drive_c/users" -maxdepth 3 -type d -name 'Тирель-12' | head -1)
# The uninstaller copies itself to the temporary folder, starts the copy and returns at once.
timeout 120 "$run" "$unix_dir/Uninstall.exe" /S > /dev/null 2>&1 || true
for _ in $(seq 150); do [ -e "$unix_dir" ] || break; sleep 0.2; done
[ ! -e "$unix_dir" ] || fail "left behind: $(ls "$unix_dir")"
[ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Тирель-12" ] || fail "the Start menu entry stayed"
"$run" reg query 'HKLM\Software\Classes\Tirel12.ParameterSet' > /dev/null 2>&1 && fail "the association stayed"
[ -n "$docs" ] && [ -f "$docs/config.ini" ] || fail "the user's working folder is gone"
echo "   removed; the working folder $(basename "$docs") with config.ini stays"
