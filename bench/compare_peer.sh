#!/usr/bin/env bash
# CPU, peak memory and start-up of the game side by side with the open-source peer Frozen Bubble
# (Debian package frozen-bubble), in one X server, runs alternating between the two so the shared
# machine's load falls on both alike. Ratios are paired per run; the table shows their median and
# range. Installs nothing: without the peer its columns are skipped with a message.
#   bench/compare_peer.sh [BUILD_DIR] [RUNS]
# Environment: SAMPLE_SECONDS (10) of CPU measured after WARM_SECONDS (5); RENDERERS ("auto"), the
# game's --renderer values to measure; PEER (path of the peer's program).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build=${1:-build}
runs=${2:-5}
game="$(cd "$build" && pwd)/qvbubbles"
secs=${SAMPLE_SECONDS:-10}
warm=${WARM_SECONDS:-5}
renderers=${RENDERERS:-auto}
peer=${PEER:-$(command -v frozen-bubble || echo /usr/games/frozen-bubble)}

if [ -z "${QV_COMPARE_IN_X:-}" ]; then
  command -v xvfb-run >/dev/null 2>&1 || { echo "compare_peer: no xvfb-run (install xvfb and xauth)"; exit 1; }
  QV_COMPARE_IN_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
[ -x "$game" ] || { echo "compare_peer: no game at $game (build first)"; exit 1; }
have_peer=1
if [ ! -x "$peer" ]; then
  echo "compare_peer: the peer is not installed (Debian package frozen-bubble): its columns are skipped"
  have_peer=0
fi
have_keys=1
command -v python3 >/dev/null 2>&1 || { have_keys=0; echo "compare_peer: no python3: the peer's aiming is skipped"; }

work=$(mktemp -d)
cleanup() {
  [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
tck=$(getconf CLK_TCK)

# A level left alone, and a finger sweeping the aim across it and back (never let go, never shot).
echo '[{"wait": 3600}]' >"$work/idle.json"
awk 'BEGIN { printf "[{\"touch\": ["; n = 0
             for (k = 0; k < 40; k++) for (i = 0; i < 100; i++) {
               x = -1.5 + 3 * i / 99; if (k % 2) x = -x
               printf "%s[%.3f, 1.0]", (n++ ? ", " : ""), x }
             print "]}]" }' >"$work/aim.json"
# The map, once the new player's daily reward is taken.
echo '[{"press": "Enter"}, {"waitObject": "DailyRewardWindow"}, {"press": "Enter"}]' >"$work/map.json"

# Asks a program to stop, and makes it after five seconds (the peer ignores the request while it
# loads).
stop() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 1 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  pid=
}

# CPU time of a process and its threads, in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# sample NAME [--keys] -- COMMAND...: starts COMMAND, waits, measures CPU over the sample and the
# peak resident memory at its end, then stops it. Appends "NAME cpu% MB threads" to the results.
sample() {
  local name=$1 keys=0
  shift
  [ "$1" = --keys ] && { keys=1; shift; }
  shift  # --
  ("$@") >"$work/out.txt" 2>&1 &
  pid=$!
  sleep "$warm"
  local keypid=
  if [ $keys = 1 ]; then
    python3 "$here/peer/xkeys.py" "$((secs + 1))" 100 100 &
    keypid=$!
  fi
  local a b hwm threads
  if ! a=$(ticks "$pid" 2>/dev/null) || { sleep "$secs"; ! b=$(ticks "$pid" 2>/dev/null); } ||
     ! hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null) ||
     ! threads=$(awk '/Threads/ {print $2}' "/proc/$pid/status" 2>/dev/null); then
    # Gone before the sample ended: say so with its last words, and leave the sample out.
    echo "compare_peer: $name ended early; its last output:" >&2
    tail -5 "$work/out.txt" >&2
    pid=
    [ -n "$keypid" ] && wait "$keypid" 2>/dev/null || true
    return 0
  fi
  stop "$pid"
  [ -n "$keypid" ] && wait "$keypid" 2>/dev/null || true
  echo "$name $(echo "scale=2; ($b - $a) * 100 / ($secs * $tck)" | bc) $(echo "scale=1; $hwm / 1024" | bc) $threads" \
    >>"$work/results"
}

# Each replaces the subshell it runs in, so $! is the program itself.
ours() { exec "$game" --no-sound --seed 4 --data-dir "$work/data-$RANDOM$RANDOM" --renderer "$r" "$@"; }
theirs() { exec "$peer" --no-sound --no-fullscreen "$@"; }

# Seconds from launch to the game's first complete title frame (and out again) / to the peer's
# "Ready." once its graphics are loaded, just before its menu shows.
startup_ours() {
  local s e
  s=$(date +%s.%N)
  (ours --quit-after 0) >/dev/null 2>&1
  e=$(date +%s.%N)
  echo "start-$r $(echo "$e - $s" | bc) 0 0" >>"$work/results"
}
startup_peer() {
  local s e
  s=$(date +%s.%N)
  (theirs) >"$work/peer-start.txt" 2>&1 &
  pid=$!
  for _ in $(seq 1 600); do
    grep -q 'Ready\.' "$work/peer-start.txt" 2>/dev/null && break
    sleep 0.01
  done
  e=$(date +%s.%N)
  stop "$pid"
  echo "start-peer $(echo "$e - $s" | bc) 0 0" >>"$work/results"
}

for run in $(seq 1 "$runs"); do
  echo "compare_peer: run $run of $runs" >&2
  for r in $renderers; do
    sample "idle-$r" -- ours --level 1 --play-script "$work/idle.json"
    sample "aim-$r" -- ours --level 1 --play-script "$work/aim.json"
    sample "title-$r" -- ours
    sample "map-$r" -- ours --ui-script "$work/map.json"
    startup_ours
  done
  if [ $have_peer = 1 ]; then
    sample idle-peer -- theirs --solo --level 1 --no-time-limit
    [ $have_keys = 1 ] && sample aim-peer --keys -- theirs --solo --level 1 --no-time-limit
    sample menu-peer -- theirs
    startup_peer
  fi
  echo "run $run" >>"$work/results"
done

# The table: per figure the medians of each side and the median and range of the paired ratios.
python3 - "$work/results" "$renderers" "$have_peer" <<'EOF'
import statistics, sys
path, renderers, have_peer = sys.argv[1], sys.argv[2].split(), sys.argv[3] == "1"
runs, cur = [], {}
for line in open(path):
    parts = line.split()
    if parts[0] == "run":
        runs.append(cur); cur = {}
    else:
        cur[parts[0]] = [float(v) for v in parts[1:]]
def col(name, i):
    return [r[name][i] for r in runs if name in r]
def fmt(v, unit):
    return f"{v:.1f} %" if unit == "%" else (f"{v:.1f} MB" if unit == "MB" else f"{v:.2f} s")
print(f"| figure | qvbubbles | peer | ratio (median, range; {len(runs)} runs) |")
print("|---|---|---|---|")
for r in renderers:
    rows = [("CPU, level idle", f"idle-{r}", "idle-peer", 0, "%"),
            ("CPU, aiming", f"aim-{r}", "aim-peer", 0, "%"),
            ("CPU, title vs the peer's menu", f"title-{r}", "menu-peer", 0, "%"),
            ("CPU, map vs the peer's menu", f"map-{r}", "menu-peer", 0, "%"),
            ("peak RSS, level", f"idle-{r}", "idle-peer", 1, "MB"),
            ("peak RSS, aiming", f"aim-{r}", "aim-peer", 1, "MB"),
            ("peak RSS, map vs the peer's menu", f"map-{r}", "menu-peer", 1, "MB"),
            ("start-up to a complete title / the peer's menu", f"start-{r}", "start-peer", 0, "s")]
    for label, ours, peer, i, unit in rows:
        mine = col(ours, i)
        if not mine:
            continue
        theirs = col(peer, i) if have_peer else []
        name = f"{label} (--renderer {r})" if len(renderers) > 1 or r != "auto" else label
        if not theirs:
            print(f"| {name} | {fmt(statistics.median(mine), unit)} | not measured | |")
            continue
        # Paired within each run; a run missing either side is left out.
        ratios = [r[ours][i] / r[peer][i] for r in runs if ours in r and peer in r and r[peer][i] > 0]
        if not ratios:
            continue
        print(f"| {name} | {fmt(statistics.median(mine), unit)} | {fmt(statistics.median(theirs), unit)} | "
              f"{statistics.median(ratios):.2f}× ({min(ratios):.2f}–{max(ratios):.2f}) |")
threads = col(f"idle-{renderers[0]}", 2)
if threads:
    print(f"\nThreads in a level: {int(statistics.median(threads))}", end="")
    if have_peer and col("idle-peer", 2):
        print(f" (the peer: {int(statistics.median(col('idle-peer', 2)))})")
    else:
        print()
EOF
