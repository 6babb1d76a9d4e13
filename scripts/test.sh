#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: the whole suite in the Release
# build the README's install section makes (warnings as errors, as in all our own builds), the
# install tree included; then, built by clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, the core and page-logic tests again and a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh

# Exactly what a user builds, then the benchmarks on top, so that they compile too.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCHANNEL_EDITOR_WERROR=ON
cmake --build build-release -j2
cmake -S . -B build-release -DCHANNEL_EDITOR_BENCH=ON >/dev/null
cmake --build build-release -j2
ctest --test-dir build-release --output-on-failure -j2

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCHANNEL_EDITOR_WERROR=ON -DCHANNEL_EDITOR_SANITIZE=ON -DCHANNEL_EDITOR_FUZZ=ON \
  -DCHANNEL_EDITOR_GUI=OFF
cmake --build build-sanitize -j2
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-sanitize --output-on-failure -j2
scripts/fuzz.sh build-sanitize 30
