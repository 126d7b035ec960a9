#!/usr/bin/env bash
# The whole Java road against its floor and a peer, from one run:
#
#   bench/compare.sh SIZE        (SIZE of the uncompressed ACE file: 100M, 1G, ...)
#
# Generates (or reuses) a synthetic assembly of SIZE bytes with its per-read
# quality file under bench/data/, plain and gzip, then measures wall time and
# peak resident memory of
#   - the floor: zcat of both gzip files to /dev/null (cat for the plain files),
#     and zcat of the ACE file alone,
#   - the whole road: bench/road/RoadBench through libOrbisk (open, batches,
#     qualities, every Compute and every Get element of every contig), with
#     the qualities loaded once after the last batch, and again with them
#     loaded after every batch as a streaming application does,
#   - Biopython's ACE parser (Bio.Sequencing.Ace.parse) reading the ACE file;
#     it only parses, so its time is a lower bound of its cost,
#   - for a like-for-like look at that parse, the library streaming the ACE
#     file alone (bench/tools/StreamAce: open and batches to the end).
# The table comes first, the ratios last.
#
# ORBISK_BENCH_DATA and ORBISK_BENCH_BUILD choose the data and build folders.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ] || ! [[ $1 =~ ^[0-9]+[kKmMgG]?$ ]]; then
  echo "usage: $0 SIZE   (e.g. 100M or 1G)" >&2
  exit 2
fi
size=$1
data=${ORBISK_BENCH_DATA:-bench/data}
source bench/build_tools.sh
python=/usr/bin/python3  # Debian's interpreter, the one python3-biopython serves

scripts/deps.sh time python3-biopython >&2

build_bench_targets "$(nproc)" Orbisk GenerateAssembly StreamAce
classes=$build/road-classes
rm -rf "$classes"
javac -Xlint:all -Werror -encoding UTF-8 -d "$classes" java/VRXJNI.java bench/road/RoadBench.java

mkdir -p "$data"
# The cached files are named after the generator's source, so a changed
# generator never leaves stale data behind a reused name.
generator_id=$(sha1sum bench/tools/GenerateAssembly.cpp | cut -c1-10)
prefix=$data/asm-$size-$generator_id
if [ ! -f "$prefix.ace.gz" ] || [ ! -f "$prefix.qual.gz" ]; then
  rm -f "$data/asm-$size".* "$data/asm-$size"-*.*
  echo "Generating $prefix.ace and $prefix.qual" >&2
  "$build/bench/GenerateAssembly" "$prefix" "$size" >&2
  gzip -k -f "$prefix.ace"
  gzip -k -f "$prefix.qual"
fi
ace_bytes=$(stat -c %s "$prefix.ace")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure NAME COMMAND...: wall seconds and peak resident kB into the table.
declare -A wall rss
names=()
measure() {
  local name=$1
  shift
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" >"$work/$name.out" 2>"$work/$name.err" || {
    echo "$name failed:" >&2
    tail -n 20 "$work/$name.err" >&2
    exit 1
  }
  read -r wall[$name] rss[$name] <"$work/time"
  names+=("$name")
}

road=(java -Djava.library.path="$build" -cp "$classes" RoadBench)
biopython_parse=("$python" -c '
import gzip, sys
from Bio.Sequencing import Ace
path = sys.argv[1]
opener = gzip.open if path.endswith(".gz") else open
with opener(path, "rt") as handle:
    contigs = sum(1 for _ in Ace.parse(handle))
print("contigs", contigs)
')

echo "load before: $(uptime)"
measure zcat-floor sh -c "zcat '$prefix.ace.gz' '$prefix.qual.gz' >/dev/null"
measure zcat-ace sh -c "zcat '$prefix.ace.gz' >/dev/null"
measure road-gzip "${road[@]}" "$prefix.ace.gz" "$prefix.qual.gz"
measure road-gzip-batch "${road[@]}" "$prefix.ace.gz" "$prefix.qual.gz" per-batch
measure biopython-gzip "${biopython_parse[@]}" "$prefix.ace.gz"
measure stream-ace-gzip "$build/bench/StreamAce" "$prefix.ace.gz"
measure cat-floor sh -c "cat '$prefix.ace' '$prefix.qual' >/dev/null"
measure road-plain "${road[@]}" "$prefix.ace" "$prefix.qual"
measure road-plain-batch "${road[@]}" "$prefix.ace" "$prefix.qual" per-batch
measure biopython-plain "${biopython_parse[@]}" "$prefix.ace"
measure stream-ace-plain "$build/bench/StreamAce" "$prefix.ace"
echo "load after:  $(uptime)"

echo
echo "ACE $prefix: $ace_bytes bytes uncompressed, with its quality file"
printf '%-16s %10s %12s\n' run "wall (s)" "peak RSS (MB)"
for name in "${names[@]}"; do
  printf '%-16s %10s %12.1f\n' "$name" "${wall[$name]}" "$(awk -v k="${rss[$name]}" 'BEGIN { print k / 1024 }')"
done
echo
echo "road gzip:  $(tail -n 1 "$work/road-gzip.out")"
echo "road plain: $(tail -n 1 "$work/road-plain.out")"
checksum() { tail -n 1 "$work/$1.out" | grep -o 'checksum [0-9a-f]*'; }
for name in road-gzip-batch road-plain road-plain-batch; do
  [ "$(checksum road-gzip)" = "$(checksum "$name")" ] ||
    echo "WARNING: $name fetched other results than road-gzip"
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
echo
echo "Ratios (targets in brackets):"
echo "  road gzip / zcat floor          $(ratio "${wall[road-gzip]}" "${wall[zcat-floor]}")  [<= 1.5]"
echo "  road gzip / Biopython gzip      $(ratio "${wall[road-gzip]}" "${wall[biopython-gzip]}")  [< 1]"
echo "  ACE streaming gzip / zcat ACE   $(ratio "${wall[stream-ace-gzip]}" "${wall[zcat-ace]}")  [< 1]"
echo "  Biopython plain / road plain    $(ratio "${wall[biopython-plain]}" "${wall[road-plain]}")  [>= 3]"
echo "  road plain / cat floor          $(ratio "${wall[road-plain]}" "${wall[cat-floor]}")"
echo "  Biopython gzip / ACE streaming  $(ratio "${wall[biopython-gzip]}" "${wall[stream-ace-gzip]}")  (parse against parse)"
echo "  Biopython plain / ACE streaming $(ratio "${wall[biopython-plain]}" "${wall[stream-ace-plain]}")  (parse against parse)  [>= 4]"
echo "  ACE streaming peak RSS / size   $(ratio "$((rss[stream-ace-plain] * 1024))" "$ace_bytes")"
echo "  road peak RSS / ACE size        $(ratio "$((rss[road-gzip] * 1024))" "$ace_bytes")  [<= 2]"
echo "  per-batch / once, gzip: time    $(ratio "${wall[road-gzip-batch]}" "${wall[road-gzip]}")  [<= 1.2]"
echo "  per-batch / once, plain: time   $(ratio "${wall[road-plain-batch]}" "${wall[road-plain]}")  [<= 1.2]"
echo "  per-batch / once, gzip: RSS     $(ratio "${rss[road-gzip-batch]}" "${rss[road-gzip]}")  [<= 1.25]"
echo "  per-batch / once, plain: RSS    $(ratio "${rss[road-plain-batch]}" "${rss[road-plain]}")  [<= 1.25]"
