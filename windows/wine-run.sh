#!/usr/bin/env bash
# Runs a Windows program under Wine with the build's own Wine prefix and DLL search path:
# the cross-build's emulator for tests. Environment:
#   TIREL_WINEPREFIX  the prefix (default: build-win/wine beside this script's clone)
#   TIREL_WINEPATH    extra folders (Windows or Unix paths, ';'-separated) searched for DLLs
#   TIREL_WINE_BARE   when 1, no extra DLL folders at all: an installed program brings its own
set -euo pipefail
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
export WINEPREFIX=${TIREL_WINEPREFIX:-$here/../build-win/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# Wine reads names and arguments from Linux in the locale's encoding: UTF-8 keeps Cyrillic whole.
case "${LC_ALL:-${LANG:-}}" in *UTF-8*|*utf8*) ;; *) export LC_ALL=C.UTF-8 ;; esac
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mingw_dirs="/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
if [ "${TIREL_WINE_BARE:-0}" = 1 ]; then
  unset WINEPATH
else
  export WINEPATH="${TIREL_WINEPATH:+$TIREL_WINEPATH;}$mingw_dirs"
fi
# Qt's settings reach a Windows program only with Wine's prefix on their names.
export WINEQT_QPA_PLATFORM=${WINEQT_QPA_PLATFORM:-offscreen}
export WINEQT_QPA_FONTDIR=${WINEQT_QPA_FONTDIR:-'Z:\usr\share\fonts\truetype\dejavu'}
mkdir -p "$WINEPREFIX"
# A Wine server that wine starts by itself, and the helper processes the first program of a
# session starts, would inherit this program's output and keep a caller that reads it to the
# end (ctest, $(...)) waiting for minutes: both are started apart from it.
if wineserver -p 600 </dev/null >/dev/null 2>&1; then
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
fi
exec wine "$@"
