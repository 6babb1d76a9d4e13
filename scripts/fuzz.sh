#!/usr/bin/env bash
# Runs each fuzzer for a while on its corpus, seeded with channel files made by our own tools.
# A fuzzer that finds a fault stops, and so does this script, with the fuzzer's report.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS  (BUILD_DIR configured with -DCHANNEL_EDITOR_FUZZ=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1 seconds=$2
corpus=$build/fuzz-corpus

mkdir -p "$corpus/open" "$corpus/audit" "$corpus/actions"
for files in open audit; do
  [[ -e $corpus/$files/demo.vcn ]] || "$build/vcntool" demo "$corpus/$files/demo.vcn" >/dev/null
  [[ -e $corpus/$files/full.vcn ]] || "$build/tests/make_test_channel_file" "$corpus/$files/full.vcn"
done
# The action fuzzer reads any bytes as a file's shape and a user's actions.
for seed in 1 2 3 4; do
  [[ -e $corpus/actions/seed$seed ]] || head -c 2000 /dev/urandom >"$corpus/actions/seed$seed"
done

run() {
  local name=$1
  shift
  local log=$build/$name.log
  if ! "$build/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 "$@" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$name found a fault; the input is in $PWD" >&2
    exit 1
  fi
  echo "$name: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') inputs in ${seconds} s"
}

run open_fuzzer -max_len=800000 "$corpus/open"
run audit_fuzzer -max_len=800000 "$corpus/audit"
run action_fuzzer -max_len=4096 -len_control=0 "$corpus/actions"
