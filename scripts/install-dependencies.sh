#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the tests and the editor need and this machine lacks,
# and the packages named as arguments.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev libgl-dev fonts-dejavu-core xvfb xauth libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  nlohmann-json3-dev libcli11-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  help2man librsvg2-bin desktop-file-utils appstream libxml2-utils
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
