#!/usr/bin/env bash
# Small hostile inputs against their honest twins, from one run:
#
#   bench/hostile_inputs.sh [BUILD...]
#
# For each build folder (default build/bench; give two, e.g. an older
# checkout's, to compare them side by side) runs, under /usr/bin/time:
#   - StreamAce on 8 KB of gzip whose AS line announces 2,500,000 contigs
#     (peak memory);
#   - StreamAce on 40,000 gzip reads whose RD lines announce 2^31 bases, and
#     on the same reads with true counts (time ratio);
#   - ReadAllAssembly and StreamAssemblyPair (the Java road) on 18,000 reads
#     and 100,000 quality records of one name, and on the same with every
#     name apart (time ratio).
# The inputs come from bench/tools/hostile_inputs.py. The build folders need
# the bench tools (-DORBISK_BENCH=ON, Release).
set -euo pipefail
cd "$(dirname "$0")/.."
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(build/bench)

scripts/deps.sh time >&2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
python3 bench/tools/hostile_inputs.py "$data"

# measure TOOL ARGS...: "wall_s peak_MB" of one run (its output discarded).
measure() {
  /usr/bin/time -f '%e %M' -o "$data/time" "$@" >/dev/null 2>&1 || true
  awk '{ printf "%.2f %.0f\n", $1, $2 / 1024 }' "$data/time"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

printf '%-28s %-44s %10s %9s\n' build input "wall s" "peak MB"
for build in "${builds[@]}"; do
  tools=$build/bench
  row() { printf '%-28s %-44s %10s %9s\n' "$build" "$1" "$2" "$3"; }
  read -r s m < <(measure "$tools/StreamAce" "$data/announces-contigs.ace.gz")
  row "stream: 8 KB gzip announcing 2.5M contigs" "$s" "$m"
  read -r sa ma < <(measure "$tools/StreamAce" "$data/reads-announced.ace.gz")
  read -r sh mh < <(measure "$tools/StreamAce" "$data/reads-honest.ace.gz")
  row "stream: 40,000 reads announcing 2^31 bases" "$sa" "$ma"
  row "stream: the same reads, true counts" "$sh" "$mh"
  row "  ratio announced / true" "$(ratio "$sa" "$sh")" ""
  for tool in ReadAllAssembly StreamAssemblyPair; do
    read -r sr mr < <(measure "$tools/$tool" "$data/repeated-names.ace" "$data/repeated-names.qual")
    read -r sd md < <(measure "$tools/$tool" "$data/distinct-names.ace" "$data/distinct-names.qual")
    row "$tool: one name, 18,000 reads" "$sr" "$mr"
    row "$tool: distinct names" "$sd" "$md"
    row "  ratio one name / distinct" "$(ratio "$sr" "$sd")" ""
  done
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
