#!/usr/bin/env bash
# Heap allocations per frame of the game in its window, by the library that asks for them, over
# frames 600 to 1200 (seconds 17 to 34 at 35 frames a second) of level 1, left alone and aimed at.
# The game's own code allocates nothing there (tests/steady fails on any allocation by it); this
# shows what SDL, X11 and the drivers below it still do on each render path. Builds a small counting
# allocator (bench/alloc_count.c) with the system C compiler into a temporary folder; installs nothing.
#   bench/frame_allocations.sh [BUILD_DIR]     (RENDERERS="software gpu" by default)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build=${1:-build}
game="$(cd "$build" && pwd)/qvbubbles"
renderers=${RENDERERS:-software gpu}
if [ -z "${QV_FRAME_ALLOCS_IN_X:-}" ]; then
  command -v xvfb-run >/dev/null 2>&1 || { echo "frame_allocations: no xvfb-run (install xvfb and xauth)"; exit 1; }
  QV_FRAME_ALLOCS_IN_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
command -v cc >/dev/null 2>&1 || { echo "frame_allocations: no C compiler"; exit 1; }
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cc -shared -fPIC -O2 -o "$work/alloc_count.so" "$here/alloc_count.c"
echo '[{"wait": 3600}]' >"$work/idle.json"
awk 'BEGIN { printf "[{\"touch\": ["; n = 0
             for (k = 0; k < 40; k++) for (i = 0; i < 100; i++) {
               x = -1.5 + 3 * i / 99; if (k % 2) x = -x
               printf "%s[%.3f, 1.0]", (n++ ? ", " : ""), x }
             print "]}]" }' >"$work/aim.json"

frames=600
for r in $renderers; do
  for scene in idle aim; do
    LD_PRELOAD="$work/alloc_count.so" "$game" --no-sound --seed 4 --data-dir "$work/data-$r-$scene" --renderer "$r" \
      --level 1 --play-script "$work/$scene.json" >"$work/out.txt" 2>&1 &
    pid=$!
    sleep 17
    kill -USR1 "$pid"
    sleep 17
    kill -USR2 "$pid"
    sleep 0.5
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    echo "level 1 $scene, --renderer $r, per frame over $frames frames:"
    awk -v f=$frames '/^allocations: / && $2 != "end" { printf "  %-24s %8.2f\n", $2, $3 / f }' "$work/out.txt" |
      sort -k2 -g -r
  done
done
