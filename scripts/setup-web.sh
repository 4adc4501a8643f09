#!/usr/bin/env bash
# Installs what the browser build and its tests need, from Debian packages only, and fetches the
# Debian sources of the libraries the game links (built for the browser by scripts/build-web-deps.sh)
# into SOURCES_DIR: each one's .dsc and the files it lists, not unpacked. A source whose files do
# not match the checksums its .dsc gives, or whose version is no longer the one Debian offers, is
# fetched again. A second run costs a few seconds (dpkg-query, one apt-get look-up, the checksums).
#
#   setup-web.sh SOURCES_DIR
set -euo pipefail

src_dir=${1:?usage: setup-web.sh SOURCES_DIR}
# make web runs only this set-up, so the build's own tools are here too (CMake with Ninja for the
# libraries and the game, a host C compiler and make for SQLite's one-file source).
packages=(emscripten node-acorn nodejs chromium fonts-dejavu-core nlohmann-json3-dev dpkg-dev xz-utils tcl python3
          cmake ninja-build make gcc)
# The Debian source packages of the libraries the game needs in the browser.
sources=(libsdl2 freetype libsdl2-ttf libsdl2-mixer libsdl2-image box2d sqlite3)

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "setup-web: not a Debian system; install emscripten, node and chromium, and put the sources of" >&2
  echo "setup-web: ${sources[*]} under $src_dir" >&2
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo)
else
  run=(false)
fi
apt_get() { "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }

missing=()
for p in "${packages[@]}"; do
  # The machine's own Node.js may come from elsewhere than Debian; any node on PATH will do.
  if [ "$p" = nodejs ] && command -v node >/dev/null 2>&1; then continue; fi
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# The files a .dsc lists (its Checksums-Sha256 part), as "checksum  name" lines for sha256sum -c.
dsc_files() { awk '/^Checksums-Sha256:/ {on = 1; next} /^[^ ]/ {on = 0} on && NF == 3 {print $1 "  " $3}' "$1"; }

# A source counts when its .dsc is the version Debian offers now (when the machine's package lists
# say; without a deb-src entry yet they cannot) and every file it lists is whole.
mkdir -p "$src_dir"
offered_all=$(apt-get source --print-uris -qq "${sources[@]}" 2>/dev/null | awk '$2 ~ /\.dsc$/ {print $2}' || true)
need_sources=()
for s in "${sources[@]}"; do
  dsc=$(ls "$src_dir/$s"_[0-9]*.dsc 2>/dev/null | head -1 || true)
  offered=$(grep "^${s}_[0-9]" <<<"$offered_all" | head -1 || true)
  if [ -n "$dsc" ] && { [ -z "$offered" ] || [ "$(basename "$dsc")" = "$offered" ]; } &&
     (cd "$src_dir" && dsc_files "$dsc" | sha256sum --quiet --strict -c >/dev/null 2>&1); then
    continue
  fi
  if [ -n "$dsc" ]; then
    why="its files do not match the checksums it gives"
    [ -z "$offered" ] || [ "$(basename "$dsc")" = "$offered" ] || why="Debian now offers $offered"
    echo "setup-web: $(basename "$dsc"): $why: fetching it again"
    (cd "$src_dir" && dsc_files "$dsc" | awk '{print $2}' | xargs -r rm -f && rm -f "$dsc")
  fi
  need_sources+=("$s")
done

[ ${#missing[@]} -eq 0 ] && [ ${#need_sources[@]} -eq 0 ] && exit 0
if [ "${run[0]:-}" = false ]; then
  echo "setup-web: missing ${missing[*]} ${need_sources[*]} and no root or password-less sudo to install them." >&2
  exit 1
fi

updated=0
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup-web: installing ${missing[*]}"
  apt_get update -qq && updated=1
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ${#need_sources[@]} -gt 0 ]; then
  # apt-get source needs a deb-src entry: a copy of the machine's Debian entry with its type changed.
  list=/etc/apt/sources.list.d/debian.sources
  srclist=/etc/apt/sources.list.d/qvbubbles-debian-src.sources
  if [ ! -f "$srclist" ] && ! grep -rqs '^ *\(Types: *deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [ -f "$list" ]; then
      sed 's/^Types: *deb$/Types: deb-src/' "$list" | "${run[@]}" tee "$srclist" >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
      grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | "${run[@]}" tee "${srclist%.sources}.list" >/dev/null
    fi
    updated=0
  fi
  [ $updated -eq 1 ] || apt_get update -qq
  echo "setup-web: fetching the Debian sources of ${need_sources[*]}"
  (cd "$src_dir" && apt-get source --download-only -qq "${need_sources[@]}" >/dev/null)
fi
