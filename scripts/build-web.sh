#!/usr/bin/env bash
# make web: the game for the browser in OUT (default build-web): index.html, qvbubbles.js,
# qvbubbles.wasm and qvbubbles.data (the levels and fonts) at its top, the game's objects under
# OUT/game. The Debian sources and the libraries built from them are kept outside the clone, in
# QV_WEB_CACHE (default ~/.cache/qvbubbles/web), so a new clone or `make clean` builds only the game.
#
#   build-web.sh [OUT]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-build-web}" && cd "${1:-build-web}" && pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# Debian's emscripten runs its JavaScript parts with node and finds acorn among Debian's modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

cache=${QV_WEB_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/qvbubbles/web}
if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then
  echo "web: cannot write to $cache: the libraries are kept in $out/cache instead" >&2
  cache=$out/cache
fi

bash "$root/scripts/setup-web.sh" "$cache/sources"
deps=$(JOBS=$jobs bash "$root/scripts/build-web-deps.sh" "$cache/sources" "$cache")
# A configuration made against another prefix (the libraries were rebuilt for a new key) starts over.
if [ "$(cat "$out/game/.deps-prefix" 2>/dev/null)" != "$deps" ]; then
  rm -rf "$out/game"
fi
if [ ! -f "$out/game/build.ninja" ]; then
  emcmake cmake -S "$root" -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$deps" -DCMAKE_FIND_ROOT_PATH="$deps" -DQV_WEB_SITE_DIR="$out" >/dev/null
  echo "$deps" >"$out/game/.deps-prefix"
fi
cmake --build "$out/game" -j "$jobs"
echo "web: $out/index.html (make web-serve, then open http://localhost:8000/)"
