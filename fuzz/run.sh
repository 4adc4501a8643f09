#!/usr/bin/env bash
# Runs every fuzz program of a fuzz build for a set time, all at once, each on a working copy of
# its committed corpus (new finds stay in the build folder). Exits 1 if any program found a crash,
# a hang or a leak; the input that did it is named, ready to become a regression test.
set -uo pipefail
build=${1:-build-fuzz}
seconds=${2:-30}
here="$(cd "$(dirname "$0")" && pwd)"
pids=()
names=()
for program in "$build"/fuzz/fuzz_*; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  work="$build/corpus/$name"
  artifacts="$build/artifacts/$name"
  mkdir -p "$work" "$artifacts"
  cp -n "$here/corpus/$name/"* "$work/" 2>/dev/null || true
  "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$work" >"$build/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
[ ${#pids[@]} -gt 0 ] || { echo "fuzz: no fuzz programs in $build/fuzz" >&2; exit 1; }
status=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/$name.log" | grep -o '[0-9]*$')
    echo "fuzz: $name: ${runs:-?} inputs in ${seconds} s, nothing found"
  else
    status=1
    echo "fuzz: $name FAILED; see $build/$name.log and $build/artifacts/$name/:" >&2
    ls "$build/artifacts/$name" >&2
  fi
done
exit $status
