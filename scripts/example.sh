#!/usr/bin/env bash
# Builds libOrbisk and runs the Java example on an ACE file, printing one line
# per contig: index, name, padded size, read count; with a per-read quality
# file also the mean read coverage, mean template coverage, columns with
# bad-template coverage, high-quality discrepancies and bad templates. A
# header line names the columns.
#
#   scripts/example.sh [ACE [QUAL]]
#
# Paths are taken relative to the folder it is run from. Without arguments it
# reads the repository's own small assembly, java/example/data/mates.ace, with
# its quality file mates.qual: three contigs with mate pairs, two of them
# wrongly oriented. The build uses
# CMAKE_BUILD_PARALLEL_LEVEL jobs when that is set, else one per core.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ $# -gt 2 ]; then
  echo "usage: scripts/example.sh [ACE [QUAL]]" >&2
  exit 2
fi
if [ $# -eq 0 ]; then
  ace="$root/java/example/data/mates.ace"
  qual="$root/java/example/data/mates.qual"
else
  ace=$1
  qual="${2:-}"
fi

# Nothing here changes directory: the example runs where the caller stands, so
# its arguments mean what they meant to the caller.
"$root/scripts/deps.sh" --example >&2

build="$root/build/example"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DORBISK_TESTS=OFF -DORBISK_BENCH=OFF >&2
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target Orbisk orbisk_java >&2

args=("$ace")
[ -n "$qual" ] && args+=("$qual")
exec java -Djava.library.path="$build" -cp "$build/java/classes" OrbiskExample "${args[@]}"
