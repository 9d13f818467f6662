#!/usr/bin/env bash
# Runs a Windows program under Wine with the simulated radio on COM1:
#   with_sim.sh LINUX_SIM [SIM_OPTION...] -- WINDOWS_PROGRAM [ARG...]
# The simulator's pseudo-terminal is linked in a temporary folder and named as COM1 in Wine's
# registry (a hand-made dosdevices link would be overwritten when the Wine server starts).
set -euo pipefail
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
sim=$1; shift
sim_args=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do sim_args+=("$1"); shift; done
shift
run=$here/../../windows/wine-run.sh
export WINEPREFIX=${TIREL_WINEPREFIX:-$here/../../build-win/wine}
work=$(mktemp -d)
"$sim" --link "$work/radio" --default-band 1 --model 2 "${sim_args[@]}" > "$work/sim.out" 2>&1 &
sim_pid=$!
trap 'kill $sim_pid 2>/dev/null; wait $sim_pid 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "$work/radio" ] && break; sleep 0.1; done
[ -e "$work/radio" ] || { echo "the simulator gave no terminal" >&2; exit 1; }
"$run" reg add 'HKLM\Software\Wine\Ports' /v COM1 /t REG_SZ /d "$work/radio" /f > /dev/null
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
"$run" cmd /c exit >/dev/null 2>&1 || true  # the server starts again with COM1 mapped
export TIREL_TEST_PORT=COM1 TIREL_TEST_RADIO_DIR=$work
"$run" "$@"
