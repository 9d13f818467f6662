#!/usr/bin/env bash
# The Windows build, made here with MinGW and tested under Wine: ./dev windows [--core]
#   (none)   Qt for Windows (built once into a cache, about 30 minutes), then tirel12.exe,
#            tirel12-cli.exe, the tests under Wine and build-win/tirel12-setup-<version>.exe
#   --core   only the part without Qt (blok, files and their tests), for a machine without Qt
#            for Windows in its cache
set -euo pipefail
ROOT=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
WIN=$ROOT/windows
OUT=$ROOT/build-win
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
MODE=${1:-full}

# MinGW, Wine and NSIS; Debian's Qt as the host tools; and what the Linux simulator of the
# radio tests needs to build.
PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build wine wine64 nsis
          qt6-base-dev qt6-base-dev-tools qt6-translations-l10n googletest libgtest-dev
          cmake g++ make pkg-config qt6-serialport-dev libxcb1-dev
          xvfb xauth xdotool imagemagick fonts-dejavu-core)

T0=$(date +%s)
STAGE_START=$T0
STAGE_NAME=""
stage() {
  local now; now=$(date +%s)
  [ -n "$STAGE_NAME" ] && echo "   ($STAGE_NAME took $((now - STAGE_START)) s)"
  STAGE_NAME=$1; STAGE_START=$now
  echo "== windows: $1"
}
finish() { stage "done"; echo "   (all of it: $(( $(date +%s) - T0 )) s)"; }

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages (run as root or install them): ${missing[*]}" >&2
    exit 1
  fi
}

# One Wine prefix for the build's tests, and a Wine server kept running between the test
# programs (each start would otherwise cost seconds).
start_wine() {
  export WINEPREFIX=$OUT/wine WINEDEBUG=-all
  mkdir -p "$WINEPREFIX"
  [ -f "$WINEPREFIX/system.reg" ] || WINEDLLOVERRIDES=mscoree,mshtml= wineboot -i >/dev/null 2>&1
  "$WIN/wine-run.sh" cmd /c exit >/dev/null 2>&1 || true  # starts it apart from ctest's output
  trap 'wineserver -k 2>/dev/null || true' EXIT
}

cmake_cross() { # build-dir [options...]
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_TOOLCHAIN_FILE="$WIN/mingw-toolchain.cmake" -DTIREL_GTEST_SOURCE=/usr/src/googletest \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$WIN/wine-run.sh" "$@" >/dev/null
}

core_stage() {
  stage "cross-building the core and its tests (build-win/core)"
  cmake_cross "$OUT/core" -DTIREL_CORE_ONLY=ON
  cmake --build "$OUT/core" -j"$JOBS"
  stage "running the core's tests under Wine"
  start_wine
  TIREL_WINEPREFIX=$WINEPREFIX ctest --test-dir "$OUT/core" -j"$JOBS" --output-on-failure | tail -3
}

ensure_packages
mkdir -p "$OUT"
case "$MODE" in
  --core)
    core_stage
    finish
    ;;
  full)
    stage "Qt for Windows (built once into a cache)"
    QT_PREFIX=$(nice -n 10 "$WIN/build-qt.sh" | tail -1)
    echo "   $QT_PREFIX"
    . "$WIN/full-stage.sh"
    finish
    ;;
  *) echo "usage: ./dev windows [--core]" >&2; exit 2 ;;
esac
