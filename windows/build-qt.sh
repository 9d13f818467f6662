#!/usr/bin/env bash
# Builds Qt's base module for 64-bit Windows from Debian's own source package, once.
# The result goes into a cache outside the clone, keyed by Qt's version and the
# configure options; a finished build there is reused. Prints the prefix on the last line.
#
#   windows/build-qt.sh [--print-prefix]
#
# Environment: TIREL_WIN_CACHE (default /var/cache/tirel12), TIREL_QT_JOBS (default 2).
set -euo pipefail
HERE=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
QT_VERSION=6.4.2
CACHE=${TIREL_WIN_CACHE:-/var/cache/tirel12}
JOBS=${TIREL_QT_JOBS:-2}

CONFIGURE_OPTS=(-xplatform win32-g++ -release -shared -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-openssl -no-feature-sql -no-feature-concurrent
  -no-feature-xml -no-feature-vulkan -no-feature-tabletevent
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz)

key=$( { echo "$QT_VERSION"; printf '%s\n' "${CONFIGURE_OPTS[@]}"; cat "$HERE/mingw-toolchain.cmake"; } \
       | sha256sum | cut -c1-12)
PREFIX=$CACHE/qt-$QT_VERSION-win64-$key
MARKER=$PREFIX/.complete

if [ "${1:-}" = "--print-prefix" ]; then echo "$PREFIX"; exit 0; fi
if [ -f "$MARKER" ]; then
  echo "Qt $QT_VERSION for Windows: reusing $PREFIX"
  echo "$PREFIX"
  exit 0
fi

WORK=$CACHE/work-$QT_VERSION-$key
mkdir -p "$CACHE" "$WORK"
exec 9>"$CACHE/.qt-$key.lock"
if ! flock -n 9; then
  echo "Another build of Qt for Windows is running; waiting for it" >&2
  flock 9
  if [ -f "$MARKER" ]; then echo "$PREFIX"; exit 0; fi
fi

start=$(date +%s)
stage() { echo "== [$(date +%H:%M:%S)] $*"; }

# The source of Debian's qt6-base: needs a deb-src entry for the running suite.
SRC=$WORK/qtbase-everywhere-src-$QT_VERSION
if [ ! -f "$SRC/.patched" ]; then
  if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $QT_VERSION"; then
    [ "$(id -u)" -eq 0 ] || { echo "a deb-src entry for Debian is needed (run as root once)" >&2; exit 1; }
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    stage "adding a deb-src entry for $suite"
    cat > /etc/apt/sources.list.d/tirel12-deb-src.sources <<SRCS
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRCS
    apt-get update -qq
  fi
  stage "downloading Debian's source of qt6-base"
  (cd "$WORK" && apt-get source --download-only qt6-base >/dev/null)
  orig=$(ls "$WORK"/qt6-base_${QT_VERSION}*.orig.tar.* | head -1)
  deb=$(ls "$WORK"/qt6-base_${QT_VERSION}*.debian.tar.* | head -1)
  rm -rf "$SRC" "$WORK/debian"
  stage "unpacking"
  tar -xf "$orig" -C "$WORK"
  tar -xf "$deb" -C "$WORK"
  if [ -f "$WORK/debian/patches/series" ]; then
    while read -r p; do
      case "$p" in ''|'#'*) continue ;; esac
      p=${p%% *}
      echo "   patch $p"
      patch -d "$SRC" -p1 -s < "$WORK/debian/patches/$p"
    done < "$WORK/debian/patches/series"
  fi
  touch "$SRC/.patched"
fi

BUILD=$WORK/build
if [ ! -f "$BUILD/build.ninja" ]; then
  rm -rf "$BUILD"; mkdir -p "$BUILD"
  stage "configuring Qt $QT_VERSION for Windows"
  (cd "$BUILD" && "$SRC/configure" -prefix "$PREFIX" -qt-host-path /usr "${CONFIGURE_OPTS[@]}" \
     -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$HERE/mingw-toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) > "$WORK/configure.log" 2>&1 \
    || { tail -40 "$WORK/configure.log" >&2; exit 1; }
fi
stage "building Qt (about 48 CPU-minutes; log: $WORK/build.log)"
cmake --build "$BUILD" --parallel "$JOBS" > "$WORK/build.log" 2>&1 \
  || { grep -B2 -A10 -m3 'error' "$WORK/build.log" >&2; tail -20 "$WORK/build.log" >&2; exit 1; }
stage "installing into $PREFIX"
cmake --install "$BUILD" > "$WORK/install.log" 2>&1 || { tail -20 "$WORK/install.log" >&2; exit 1; }
echo "Qt $QT_VERSION win64, options: ${CONFIGURE_OPTS[*]}" > "$MARKER"
rm -rf "$WORK"
stage "Qt for Windows ready in $(( ($(date +%s) - start) / 60 )) min"
echo "$PREFIX"
