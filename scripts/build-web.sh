#!/usr/bin/env bash
# make web: the game for the browser in OUT (default build-web): index.html, qvbubbles.js,
# qvbubbles.wasm and qvbubbles.data (the levels and fonts) at its top; the Debian sources under
# OUT/sources, the libraries built from them under OUT/deps (once), the game's objects under OUT/game.
#
#   build-web.sh [OUT]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-build-web}" && cd "${1:-build-web}" && pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# Debian's emscripten runs its JavaScript parts with node and finds acorn among Debian's modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

bash "$root/scripts/setup-web.sh" "$out/sources"
JOBS=$jobs bash "$root/scripts/build-web-deps.sh" "$out/sources" "$out/deps"
if [ ! -f "$out/game/build.ninja" ]; then
  emcmake cmake -S "$root" -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$out/deps" -DCMAKE_FIND_ROOT_PATH="$out/deps" -DQV_WEB_SITE_DIR="$out" >/dev/null
fi
cmake --build "$out/game" -j "$jobs"
echo "web: $out/index.html (make web-serve, then open http://localhost:8000/)"
