# The program's Windows stage, sourced by dev-windows.sh once Qt for Windows is in the cache
# ($QT_PREFIX): cross-build, deploy beside the programs, the installer, the tests under Wine.
VERSION=$(sed -n 's/^project(tirel12 VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")
APP=$OUT/app
STAGE_DIR=$OUT/stage
SETUP=$OUT/tirel12-setup-$VERSION.exe
MINGW_DLLS=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll
            /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll
            /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)

stage "the simulated radio (Linux) for the tests against COM1"
cmake -S "$ROOT" -B "$ROOT/build" >/dev/null
cmake --build "$ROOT/build" -j"$JOBS" --target tirel12-sim >/dev/null
LINUX_SIM=$ROOT/build/tirel12-sim

stage "cross-building tirel12.exe, tirel12-cli.exe and the Windows tests (build-win/app)"
export TIREL_WIN_QT=$QT_PREFIX
cmake -S "$ROOT" -B "$APP" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$WIN/mingw-qt-toolchain.cmake" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DTIREL_GTEST_SOURCE=/usr/src/googletest \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$WIN/wine-run.sh" -DTIREL_LINUX_SIM="$LINUX_SIM" >/dev/null
cmake --build "$APP" -j"$JOBS"

stage "deploying the programs with the DLLs they need (build-win/stage)"
rm -rf "$STAGE_DIR"
mkdir -p "$STAGE_DIR/platforms" "$STAGE_DIR/styles" "$STAGE_DIR/translations"
cp "$APP/tirel12.exe" "$APP/tirel12-cli.exe" "$ROOT/docs/Tirel12.html" "$STAGE_DIR/"
for m in Core Gui Widgets PrintSupport Network; do cp "$QT_PREFIX/bin/Qt6$m.dll" "$STAGE_DIR/"; done
cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$STAGE_DIR/platforms/"
cp "$QT_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$STAGE_DIR/styles/"
cp "${MINGW_DLLS[@]}" "$STAGE_DIR/"
# Qt looks for its plugins and translations beside the program, not where it was built.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' > "$STAGE_DIR/qt.conf"
# Qt's own buttons and dialogs in Russian, as on Linux.
[ -f /usr/share/qt6/translations/qtbase_ru.qm ] && cp /usr/share/qt6/translations/qtbase_ru.qm "$STAGE_DIR/translations/"
x86_64-w64-mingw32-strip "$STAGE_DIR"/*.exe "$STAGE_DIR"/*.dll "$STAGE_DIR"/*/*.dll
echo "   $(du -sh "$STAGE_DIR" | cut -f1) to install"

stage "the installer ($SETUP)"
# The uninstaller removes exactly what was installed, deepest first, and nothing of the user's.
filelist=$OUT/installed-files.nsh
( cd "$STAGE_DIR" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort | sed 's|.*|  Delete "$INSTDIR\\&"|'
  cd "$STAGE_DIR" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r | sed 's|.*|  RMDir "$INSTDIR\\&"|'
) > "$filelist"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$VERSION" -DSTAGE="$STAGE_DIR" -DOUTFILE="$SETUP" \
  -DFILELIST="$filelist" "$WIN/installer.nsi"
ls -l "$SETUP" | awk '{print "   " $5 " bytes"}'

stage "the tests under Wine (blok, files, the COM port against the simulated radio, USB cable, start-up)"
start_wine
export TIREL_WINEPATH="$QT_PREFIX/bin"
ctest --test-dir "$APP" -j"$JOBS" --output-on-failure | tail -4

stage "installing under Wine, then the installed programs against the simulated radio"
"$WIN/check-installed.sh" "$SETUP" "$LINUX_SIM"
