#!/usr/bin/env bash
# Installs the Debian packages a build needs, running apt-get only when
# something is missing.
#
#   scripts/deps.sh [--example] [PACKAGE...]
#
# By default: what the library, the Java binding, the tests and the benchmarks
# need. With --example: what building the library and running the Java example
# needs, and no test or benchmark framework. Further packages may be named.
set -euo pipefail

library_packages=(cmake ninja-build g++ zlib1g-dev libisal-dev openjdk-17-jdk-headless)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev junit5)

packages=("${library_packages[@]}")
if [ "${1:-}" = "--example" ]; then
  shift
else
  packages+=("${test_packages[@]}")
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
