#!/usr/bin/env bash
# Builds libOrbisk and runs the Java example on an ACE file, printing one line
# per contig: index, name, padded size, read count; with a per-read quality
# file also the mean read coverage, mean template coverage, columns with
# bad-template coverage, high-quality discrepancies and bad templates. A
# header line names the columns.
#
#   scripts/example.sh [ACE [QUAL]]
#
# Without arguments it reads a small assembly from the shared fixtures.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

default_ace="$root/../shared/fixtures/ace/bioperl/consed_project/test_project.fasta.screen.ace.1"
if [ $# -gt 2 ]; then
  echo "usage: scripts/example.sh [ACE [QUAL]]" >&2
  exit 2
fi
ace="${1:-$default_ace}"
qual="${2:-}"
# Paths are resolved before anything changes directory.
[ -e "$ace" ] && ace="$(cd "$(dirname "$ace")" && pwd)/$(basename "$ace")"
[ -n "$qual" ] && [ -e "$qual" ] && qual="$(cd "$(dirname "$qual")" && pwd)/$(basename "$qual")"

scripts/deps.sh >&2

build=build/example
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DORBISK_TESTS=OFF -DORBISK_BENCH=OFF >&2
cmake --build "$build" -j "$(nproc)" --target Orbisk orbisk_java >&2

args=("$ace")
[ -n "$qual" ] && args+=("$qual")
exec java -Djava.library.path="$root/$build" -cp "$root/$build/java/classes" OrbiskExample "${args[@]}"
