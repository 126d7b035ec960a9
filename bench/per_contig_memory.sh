#!/usr/bin/env bash
# What a contig costs in memory of itself: an assembly of CONTIGS contigs of
# one read each (bench/tools/one_read_contigs.py), read whole and streamed,
# against the same tools on an assembly of one such contig:
#
#   bench/per_contig_memory.sh [--no-template] [CONTIGS [READ_LENGTH [RUNS]]]
#
# The reads' DS lines name their templates, as phrap writes them; with
# --no-template they do not, as Newbler writes them, and the template maps of
# each contig stay empty.
# Whole: bench/tools/ReadAllAssembly (AceFile::ReadAll(ace, qual), then the
# statistics). Streamed: bench/tools/StreamAssemblyPair (the Java road: Open,
# ReadContigBatch to the end, Close, GetReadQuality) and bench/tools/StreamAce
# (AceFile's streaming reader, no qualities). Each line gives the peak
# resident memory (/usr/bin/time, the smallest of RUNS runs) of the large and
# the one-contig run, and their difference divided by CONTIGS - 1.
#
# ORBISK_BENCH_BUILD chooses the build folder (default build/bench, Release).
set -euo pipefail
cd "$(dirname "$0")/.."

shape=()
if [ "${1:-}" = --no-template ]; then
  shape=(--no-template)
  shift
fi
contigs=${1:-100000}
length=${2:-100}
runs=${3:-3}
source bench/build_tools.sh

scripts/deps.sh time >&2
build_bench_targets 4 ReadAllAssembly StreamAssemblyPair StreamAce

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bench/tools/one_read_contigs.py "${shape[@]}" "$work/many" "$contigs" "$length"
bench/tools/one_read_contigs.py "${shape[@]}" "$work/one" 1 "$length"

# peak TOOL PREFIX ARGS...: the smallest peak resident memory of RUNS runs, in kB.
peak() {
  local tool=$1 best=
  shift
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -o "$work/time" -f '%M' "$build/bench/$tool" "$@" >/dev/null 2>&1
    local kb
    kb=$(tail -n 1 "$work/time")
    if [ -z "$best" ] || [ "$kb" -lt "$best" ]; then best=$kb; fi
  done
  echo "$best"
}

echo "$contigs contigs of one $length-base read${shape:+ (no template)}: $(wc -c <"$work/many.ace") bytes of ACE text"
printf '%-20s %12s %12s %14s\n' tool peak_kB baseline_kB kB_per_contig
for tool in ReadAllAssembly StreamAssemblyPair StreamAce; do
  if [ "$tool" = StreamAce ]; then
    many=$(peak "$tool" "$work/many.ace")
    one=$(peak "$tool" "$work/one.ace")
  else
    many=$(peak "$tool" "$work/many.ace" "$work/many.qual")
    one=$(peak "$tool" "$work/one.ace" "$work/one.qual")
  fi
  printf '%-20s %12s %12s %14s\n' "$tool" "$many" "$one" \
    "$(awk -v a="$many" -v b="$one" -v n="$contigs" 'BEGIN { printf "%.2f", (a - b) / (n - 1) }')"
done
