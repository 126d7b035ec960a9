# Sourced by the bench scripts, from the repository root. Configures the
# Release tree $build (ORBISK_BENCH_BUILD, default build/bench) without tests
# or Java, so point ORBISK_BENCH_BUILD at a tree of its own, and builds the
# given targets with ORBISK_BENCH_JOBS jobs, else the given default:
#
#   build_bench_targets DEFAULT_JOBS TARGET...
build=${ORBISK_BENCH_BUILD:-build/bench}

build_bench_targets() {
  local jobs=${ORBISK_BENCH_JOBS:-$1}
  shift
  local generator=()
  [ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
  cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DORBISK_TESTS=OFF -DORBISK_JAVA=OFF -DORBISK_BENCH=ON >/dev/null
  cmake --build "$build" -j "$jobs" --target "$@" >&2
}
