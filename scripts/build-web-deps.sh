#!/usr/bin/env bash
# Builds the libraries the game links in the browser from their Debian sources, with emscripten,
# into one prefix (include/, lib/, lib/cmake/) kept in a cache folder outside the clone, and prints
# the prefix's path. A prefix is named by a key over what makes it: the Debian source packages (their
# .dsc files name the versions and the checksums of every file), this script, SDL's recorded checks,
# the emcc version and the JSON headers' package version. A new clone, or `make clean`, finds it
# there and builds nothing; a change of any of those builds a new one. A prefix counts only when
# its manifest (the checksum of every file, written last) holds: an interrupted or damaged one is
# removed and built again. Only the parts the game uses are built (no joystick, haptics or sensors in
# SDL; the WAV loader alone in the mixer; PNG alone in the image library; no PNG, zlib or HarfBuzz in
# FreeType), and only their libraries. Libraries that do not need each other build at the same
# time: each one's configure step runs one compiler at a time, and the others fill the idle cores.
#
#   build-web-deps.sh SOURCES_DIR CACHE_DIR     (SOURCES_DIR: the .dsc files and their tarballs)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
src_dir=$(realpath "${1:?usage: build-web-deps.sh SOURCES_DIR CACHE_DIR}")
cache=$(mkdir -p "${2:?usage: build-web-deps.sh SOURCES_DIR CACHE_DIR}" && realpath "$2")
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
packages=(libsdl2 freetype libsdl2-ttf libsdl2-mixer libsdl2-image box2d sqlite3)

dsc_of() {
  local f
  f=$(ls "$src_dir/$1"_[0-9]*.dsc 2>/dev/null | head -1 || true)
  [ -n "$f" ] || { echo "build-web-deps: no source of $1 under $src_dir (run scripts/setup-web.sh)" >&2; exit 1; }
  echo "$f"
}

key=$(
  for p in "${packages[@]}"; do cat "$(dsc_of "$p")"; done
  cat "$here/build-web-deps.sh" "$here/web-sdl2-checks.cmake"
  emcc --version 2>/dev/null | head -1
  dpkg-query -W -f='${Version}' nlohmann-json3-dev 2>/dev/null || true
)
key=$(printf '%s' "$key" | sha256sum | cut -c1-16)
prefix="$cache/deps-$key"

# One build of a prefix at a time (two clones building at once wait for each other).
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.manifest" ] && (cd "$prefix" && sha256sum --quiet --strict -c .manifest >/dev/null 2>&1); then
  echo "$prefix"
  exit 0
fi
if [ -e "$prefix" ]; then
  echo "build-web-deps: $prefix is incomplete or damaged: building it again" >&2
fi
rm -rf "$prefix" "$prefix.build"
work="$prefix.build"
mkdir -p "$work/src" "$prefix/include" "$prefix/lib"
echo "build-web-deps: building the browser's libraries into $prefix" >&2
exec 3>&1 1>&2  # the build's messages go to stderr; the prefix alone is printed

# Each source unpacked with its Debian patches, checked against its .dsc.
for p in "${packages[@]}"; do
  dpkg-source --no-copy -x "$(dsc_of "$p")" "$work/src/$p" >"$work/unpack-$p.log" 2>&1 ||
    { cat "$work/unpack-$p.log" >&2; exit 1; }
done
source_of() { echo "$work/src/$1"; }

# cmake_lib NAME SOURCE-PACKAGE [CMAKE OPTIONS...]: configure, build and install one CMake project.
cmake_lib() {
  local name=$1 pkg=$2
  shift 2
  local src
  src=$(source_of "$pkg")
  echo "build-web-deps: $name"
  local start=$SECONDS
  rm -rf "$work/$name"
  emcmake cmake -S "$src" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --install "$work/$name" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
  echo "build-web-deps: $name took $((SECONDS - start)) s"
}

# SQLite's Debian source is its full tree: its own build makes the one-file amalgamation (with
# tclsh and the host compiler), which is then compiled for the browser. There is no shared memory
# between tabs, so the store runs without WAL and without threads. -Os: the store holds a few
# hundred keys, and the file compiles in half the time of -O2 and comes out a third smaller.
sqlite_lib() {
  local src start=$SECONDS
  src=$(source_of sqlite3)
  echo "build-web-deps: sqlite3"
  rm -rf "$work/sqlite3" && mkdir -p "$work/sqlite3"
  (cd "$work/sqlite3" && "$src/configure" --disable-tcl >configure.log 2>&1 && make -j "$jobs" sqlite3.c >make.log 2>&1) ||
    { tail -30 "$work/sqlite3/"*.log >&2; exit 1; }
  emcc -Os -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$work/sqlite3/sqlite3.c" -o "$work/sqlite3/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3/sqlite3.o"
  cp "$work/sqlite3/sqlite3.h" "$prefix/include/"
  echo "build-web-deps: sqlite3 took $((SECONDS - start)) s"
}

# SDL's configure runs some 160 compile checks; their answers for this emscripten and this SDL are
# recorded beside this script and preset, which turns minutes into seconds.
sdl_checks=()
if emcc --version 2>/dev/null | head -1 | grep -q ' 3\.1\.6 ' && [[ "$(basename "$(dsc_of libsdl2)")" == libsdl2_2.26.5* ]]; then
  sdl_checks=(-C "$here/web-sdl2-checks.cmake")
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
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

# The sources and build trees go (a few hundred MB); the manifest comes last, so only a whole
# prefix counts.
trap - EXIT
rm -rf "$work"
(cd "$prefix" && find . -type f ! -name .manifest -print0 | sort -z | xargs -0 sha256sum >"$prefix.manifest" &&
  mv "$prefix.manifest" .manifest)
echo "build-web-deps: the libraries are in $prefix ($(du -sh "$prefix" | cut -f1))"
echo "$prefix" >&3
