#!/usr/bin/env bash
# The whole game's figures, beside the benchmark programs: frame times of the busiest scenes on
# both renderers (under Xvfb), start-up to the first frame, peak memory of a played level, and
# simulated shots per second. Prints one line per figure; docs/performance.md holds the latest.
#   bench/measure_game.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
game="$build/qvbubbles"
scenes="$(cd "$(dirname "$0")" && pwd)/scenes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The busy level: two bursting shots among five, then an aim held 400 frames with its dotted line.
level=25
seed=4

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

if command -v xvfb-run >/dev/null 2>&1; then
  x() { xvfb-run -a -s "-screen 0 720x1280x24" "$@"; }
  for renderer in software gpu; do
    line=$(x "$game" --renderer $renderer --no-sound --level $level --seed $seed \
             --play-script "$scenes/busy_level.json" --bench-frames 600 --data-dir "$work/d-$renderer" | grep '^frames:')
    echo "level scene, $renderer: $line"
    line=$(x "$game" --renderer $renderer --no-sound --bench-frames 300 --data-dir "$work/t-$renderer" | grep '^frames:')
    echo "start scene, $renderer: $line"
    # Enter on the title opens the map: most of the 900 frames are the map, its loading included.
    line=$(x "$game" --renderer $renderer --no-sound --ui-script "$scenes/to_map.json" --bench-frames 900 \
             --data-dir "$work/map-$renderer" | grep '^frames:')
    echo "map scene (after the title), $renderer: $line"
  done
  # Start-up to the first frame and out again, the X server's own start excluded by timing inside it.
  for i in 1 2 3 4 5; do
    x bash -c 's=$(date +%s.%N); "$0" --renderer software --no-sound --quit-after 0 --data-dir "$1" >/dev/null; e=$(date +%s.%N); echo "$e - $s" | bc' \
      "$game" "$work/s"
  done | median | sed 's/^/start-up to first frame (software, median of 5): /; s/$/ s/'
  peak=$( { x /usr/bin/time -f '%M' "$game" --renderer software --no-sound --level $level --seed $seed \
             --play-script "$scenes/busy_level.json" --quit-after 16 --data-dir "$work/m" >/dev/null; } 2>&1 | tail -1)
  echo "peak resident memory of the played level (window, software): $((peak / 1024)) MB"
else
  echo "no xvfb-run: window figures skipped"
fi

# Simulated play, each level a fresh program (its start-up included); reports are read afterwards.
start=$(date +%s.%N)
for l in $(seq 1 20); do
  "$game" sim --level $l --seed $seed --script "$scenes/many_shots.json" --max-frames 20000 >"$work/sim-$l.json"
done
end=$(date +%s.%N)
shots=$(cat "$work"/sim-*.json | python3 -c 'import json,sys; print(sum(len(json.loads(l)["shots"]) for l in sys.stdin))')
echo "simulated shots per second (qvbubbles sim, levels 1-20, $shots shots): $(echo "$shots / ($end - $start)" | bc)"
