#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the example need,
# running apt-get only when something is missing.
set -euo pipefail

packages=(cmake ninja-build g++ zlib1g-dev libisal-dev libgtest-dev libgmock-dev libbenchmark-dev
          openjdk-17-jdk-headless junit5 "$@")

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
