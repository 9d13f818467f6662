#!/usr/bin/env bash
# The installed program's main window under Wine on a virtual X display, started from its own
# folder as the Start menu does (so it works in Documents\Тирель-12); a screenshot of it; then a
# copy started with a set, which hands it to the running one through the named pipe and ends;
# then a second copy without one, which the named mutex refuses with "Программа уже запущена!".
#   window-check.sh PATH/TO/tirel12.exe SCREENSHOT.png SET.t12
set -euo pipefail
if [ -z "${DISPLAY:-}" ] || [ -z "${TIREL_WINDOW_CHECK_INNER:-}" ]; then
  exec env TIREL_WINDOW_CHECK_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
exe=$1 shot=$2 set=$3
run=$here/wine-run.sh
fail() { echo "FAILED: $*" >&2; exit 1; }
# The windows platform of the real program, drawing through Wine's X11 driver on this display:
# a Wine server started without one would keep its desktop display-less.
export WINEQT_QPA_PLATFORM=windows
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wait_window() { # name seconds
  for _ in $(seq $(( $2 * 5 ))); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 && return 0
    sleep 0.2
  done
  return 1
}
(cd "$(dirname "$exe")" && "$run" "$(basename "$exe")" > /dev/null 2>&1) &
first=$!
win=$(wait_window "Тирель-12" 60) || fail "no main window"
sleep 2
import -window root "$shot"
echo "   main window shown: $shot"

set_win=$(winepath -w "$set" 2>/dev/null)
(cd "$(dirname "$exe")" && timeout 30 "$run" "$(basename "$exe")" "$set_win" > /dev/null 2>&1) \
  || fail "a set opened while the program runs was not handed over"
echo "   a set opened meanwhile is handed to the running copy"

(cd "$(dirname "$exe")" && timeout 60 "$run" "$(basename "$exe")" > /dev/null 2>&1) &
second=$!
box=$(wait_window "^Ошибка$" 30) || fail "a second copy was not refused"
import -window root "${shot%.png}-second-copy.png"
xdotool key --window "$box" Return 2>/dev/null || true
for _ in $(seq 50); do kill -0 $second 2>/dev/null || break; sleep 0.2; done
kill -0 $second 2>/dev/null && fail "the refused copy did not end"
echo "   a second copy is refused: ${shot%.png}-second-copy.png"
kill -0 $first 2>/dev/null || fail "the first copy ended"
xdotool windowclose "$win" 2>/dev/null || true
wineserver -k 2>/dev/null || true
wait $first 2>/dev/null || true
