#!/usr/bin/env bash
# Builds the libraries the game links in the browser from their Debian sources, with emscripten,
# into one prefix (include/, lib/, lib/cmake/). Each library is built once: a stamp file records it,
# so a second run only checks the stamps. Only the parts the game uses are built (no joystick,
# haptics or sensors in SDL; the WAV loader alone in the mixer; PNG alone in the image library; no
# PNG, zlib or HarfBuzz in FreeType). Libraries that do not need each other build at the same time:
# each one's configure step runs one compiler at a time, and the others fill the idle cores.
#
#   build-web-deps.sh SOURCES_DIR PREFIX
set -euo pipefail

src_dir=$(realpath "${1:?usage: build-web-deps.sh SOURCES_DIR PREFIX}")
prefix=$(mkdir -p "${2:?usage: build-web-deps.sh SOURCES_DIR PREFIX}" && realpath "$2")
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
work="$prefix/.build"
mkdir -p "$work" "$prefix/include" "$prefix/lib"

source_of() {
  local d
  d=$(ls -d "$src_dir/$1"-[0-9]*/ 2>/dev/null | head -1)
  [ -n "$d" ] || { echo "build-web-deps: no source of $1 under $src_dir (run scripts/setup-web.sh)" >&2; exit 1; }
  echo "${d%/}"
}

# cmake_lib NAME SOURCE-PACKAGE [CMAKE OPTIONS...]: configure, build and install one CMake project.
cmake_lib() {
  local name=$1 pkg=$2
  shift 2
  local stamp="$prefix/.$name.done"
  [ -f "$stamp" ] && return 0
  local src
  src=$(source_of "$pkg")
  echo "build-web-deps: $name (from $(basename "$src"))"
  local start=$SECONDS
  rm -rf "$work/$name"
  emcmake cmake -S "$src" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --install "$work/$name" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
  echo "build-web-deps: $name took $((SECONDS - start)) s"
  touch "$stamp"
}

# SQLite's Debian source is its full tree: its own build makes the one-file amalgamation (with
# tclsh and the host compiler), which is then compiled for the browser. There is no shared memory
# between tabs, so the store runs without WAL and without threads. -Os: the store holds a few
# hundred keys, and the file compiles in half the time of -O2 and comes out a third smaller.
sqlite_lib() {
  [ -f "$prefix/.sqlite3.done" ] && return 0
  local src start=$SECONDS
  src=$(source_of sqlite3)
  echo "build-web-deps: sqlite3 (from $(basename "$src"))"
  rm -rf "$work/sqlite3" && mkdir -p "$work/sqlite3"
  (cd "$work/sqlite3" && "$src/configure" --disable-tcl >configure.log 2>&1 && make -j "$jobs" sqlite3.c >make.log 2>&1) ||
    { tail -30 "$work/sqlite3/"*.log >&2; exit 1; }
  emcc -Os -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$work/sqlite3/sqlite3.c" -o "$work/sqlite3/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3/sqlite3.o"
  cp "$work/sqlite3/sqlite3.h" "$prefix/include/"
  echo "build-web-deps: sqlite3 took $((SECONDS - start)) s"
  touch "$prefix/.sqlite3.done"
}

# SDL's configure runs some 160 compile checks; their answers for this emscripten and this SDL are
# recorded beside this script and preset, which turns minutes into seconds.
sdl_checks=()
if emcc --version 2>/dev/null | head -1 | grep -q ' 3\.1\.6 ' && [[ "$(source_of libsdl2)" == */libsdl2-2.26.5* ]]; then
  sdl_checks=(-C "$(cd "$(dirname "$0")" && pwd)/web-sdl2-checks.cmake")
fi
# SQLite, Box2D and FreeType need nothing else: they build beside SDL. A failure anywhere waits for
# the builds still running before the script ends.
trap wait EXIT
jobs_started=()
sqlite_lib &
jobs_started+=($!)
cmake_lib box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF &
jobs_started+=($!)
cmake_lib freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
freetype_job=$!

cmake_lib sdl2 libsdl2 "${sdl_checks[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_DISKAUDIO=OFF -DSDL_OFFSCREEN=OFF
wait "$freetype_job" || exit 1

# The three SDL libraries need SDL (and the text one FreeType), not each other.
cmake_lib sdl2_ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF &
jobs_started+=($!)

cmake_lib sdl2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON &
jobs_started+=($!)

# PNG only (screenshots): stb_image reads, the bundled miniz writes; no libpng.
cmake_lib sdl2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG_SAVE=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
jobs_started+=($!)
# A library that failed has printed the end of its log; the others are let finish first.
failed=0
for job in "${jobs_started[@]}"; do wait "$job" || failed=1; done
[ $failed -eq 0 ] || exit 1

# nlohmann-json is headers only: the Debian package's headers and CMake files, copied so that the
# browser build never looks into the host's include folder.
if [ ! -f "$prefix/.json.done" ]; then
  cp -r /usr/include/nlohmann "$prefix/include/"
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  touch "$prefix/.json.done"
fi
