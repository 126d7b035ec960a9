#!/usr/bin/env bash
# The whole-file reader against the streaming road on one ACE file with its
# quality file, run in pairs so that both see the same machine load:
#
#   bench/whole_vs_streaming.sh FILE.ace[.gz] FILE.qual[.gz] [RUNS]
#
# Each run starts bench/tools/ReadAllAssembly (AceFile::ReadAll(ace, qual), then
# ComputeAllContigStats) and bench/tools/StreamAssemblyPair (Open, batches,
# Close, Ace::GetReadQuality) under /usr/bin/time, in alternating order, and
# prints each pair: the read time the tool measures, the process's wall time
# (which adds start and exit) and its peak resident memory. Then the medians:
# both reads, their ratios, peak memory against the file sizes, and the
# statistics pass against the whole-file read.
#
# ORBISK_BENCH_BUILD chooses the build folder (default build/bench, Release).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 FILE.ace[.gz] FILE.qual[.gz] [RUNS]" >&2
  exit 2
fi
ace=$1
qual=$2
runs=${3:-5}
source bench/build_tools.sh

scripts/deps.sh time >&2
build_bench_targets 4 ReadAllAssembly StreamAssemblyPair

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat "$ace" "$qual" >/dev/null  # into the page cache

# run NAME TOOL: one run; appends "read_s wall_s peak_kB stats_s" to $work/NAME.
run() {
  local name=$1 tool=$2
  /usr/bin/time -o "$work/time" -f '%e %M' "$build/bench/$tool" "$ace" "$qual" \
    >"$work/out" 2>/dev/null
  local read stats
  read=$(sed -n 's/^read \([0-9.]*\) s.*/\1/p' "$work/out")
  stats=$(sed -n 's/.*statistics \([0-9.]*\) s.*/\1/p' "$work/out")
  echo "$read $(cat "$work/time") ${stats:-0}" >>"$work/$name"
  printf '%-4s %-7s %7s %7s %9s\n' "$i" "$name" "$read" $(cat "$work/time")
}

printf '%-4s %-7s %7s %7s %9s\n' run tool read_s wall_s peak_kB
for ((i = 1; i <= runs; i++)); do
  if ((i % 2)); then
    run whole ReadAllAssembly
    run stream StreamAssemblyPair
  else
    run stream StreamAssemblyPair
    run whole ReadAllAssembly
  fi
done

# median FILE COLUMN
median() {
  cut -d' ' -f"$2" "$1" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# Read time of each run's whole-file read over its paired streaming read.
paste -d' ' "$work/whole" "$work/stream" | awk '{ print $1 / $5 }' >"$work/pairs"
echo
echo "medians of $runs runs; $ace $(stat -c %s "$ace") bytes, $qual $(stat -c %s "$qual") bytes"
awk -v pr="$(median "$work/pairs" 1)" -v wr="$(median "$work/whole" 1)" -v ww="$(median "$work/whole" 2)" \
  -v wk="$(median "$work/whole" 3)" -v st="$(median "$work/whole" 4)" \
  -v sr="$(median "$work/stream" 1)" -v sw="$(median "$work/stream" 2)" \
  -v sk="$(median "$work/stream" 3)" \
  -v ab="$(stat -c %s "$ace")" -v qb="$(stat -c %s "$qual")" 'BEGIN {
    printf "%-22s %8s %8s %9s\n", "", "read_s", "wall_s", "peak_MB"
    printf "%-22s %8.2f %8.2f %9.0f\n", "whole-file ReadAll", wr, ww, wk / 1024
    printf "%-22s %8.2f %8.2f %9.0f\n", "streaming road", sr, sw, sk / 1024
    printf "whole / streaming: read %.2fx (median of the pairs %.2fx), wall %.2fx (target <= 1.2);",
      wr / sr, pr, ww / sw
    printf " peak memory %.2fx (target <= 1)\n", wk / sk
    printf "peak memory of the whole-file read: %.2fx the ACE file, %.2fx both files\n",
      wk * 1024 / ab, wk * 1024 / (ab + qb)
    printf "ComputeAllContigStats: %.4f s, %.2f%% of the whole-file read (target < 5%%)\n",
      st, 100 * st / wr
  }'
