#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS seconds,
# one after the other. Exits non-zero when any target finds a crash, a leak or
# a sanitizer report; the input at fault is kept under the run directory.
#
#   scripts/fuzz.sh SECONDS [TARGET...]     (default: every target)
#
# ORBISK_FUZZ_BUILD chooses the build directory (default build/fuzz);
# ORBISK_FUZZ_OPTIONS adds libFuzzer options (e.g. -runs=10000000).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] ||
  targets=(fuzz_ace_road fuzz_quality_attach fuzz_gzstream fuzz_whole_file fuzz_ace_rewrite fuzz_contig_editing)

build=${ORBISK_FUZZ_BUILD:-build/fuzz}
fixtures=$(realpath -m "${ORBISK_FIXTURES:-../shared/fixtures/ace}")
jobs=${ORBISK_FUZZ_JOBS:-$(nproc)}

generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
CC=clang CXX=clang++ cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORBISK_FUZZ=ON -DORBISK_ISAL=ON -DORBISK_TESTS=OFF -DORBISK_JAVA=OFF -DORBISK_BENCH=OFF \
  -DORBISK_FIXTURES="$fixtures" >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# Seeds of one target: its committed corpus plus files made from the real
# assembler output (copied, never touched in place).
seed_fixtures() {
  local target=$1 seeds=$2
  [ -d "$fixtures" ] || return 0
  case $target in
    fuzz_ace_road | fuzz_whole_file | fuzz_ace_rewrite | fuzz_contig_editing)
      find "$fixtures" -type f -name '*.ace*' -exec cp {} "$seeds/" \;
      local project=$fixtures/bioperl/consed_project/test_project.fasta.screen
      [ -f "$project.qual" ] && cat "$project.ace.1" "$project.qual" >"$seeds/test_project.with-quality"
      ;;
    fuzz_quality_attach)
      find "$fixtures" -type f -name '*.qual' -exec cp {} "$seeds/" \;
      ;;
    fuzz_gzstream)
      find "$fixtures" -type f -name '*.ace*' -size -20k -exec cp {} "$seeds/" \;
      for f in "$seeds"/*; do gzip -c "$f" >"$f.gz"; done
      ;;
  esac
}

run_root=$build/fuzz-run
failed=()
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  work=$run_root/$target
  mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts"
  rm -rf "${work:?}/seeds"/*
  cp fuzz/corpus/"$name"/* "$work/seeds/"
  seed_fixtures "$target" "$work/seeds"

  # Whole assemblies are slow to run under the sanitizers: the real files are
  # cut to their first 16 kB, which still holds several contigs.
  max_len=16384
  [ "$target" != fuzz_gzstream ] || max_len=65536

  echo "== $target: ${seconds} s"
  if ! nice -n 10 "$build/fuzz/$target" -max_total_time="$seconds" -dict=fuzz/ace.dict \
      -max_len=$max_len -rss_limit_mb=2048 -timeout=60 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" ${ORBISK_FUZZ_OPTIONS:-} "$work/corpus" "$work/seeds" 2>"$work/log"; then
    failed+=("$target")
    tail -n 60 "$work/log" >&2
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$work/log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (inputs under $run_root/*/artifacts)" >&2
  exit 1
fi
echo "No fault found."
