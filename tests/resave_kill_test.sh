#!/usr/bin/env bash
# A save killed at any moment leaves NEW_<name> whole: either the earlier file or the new one,
# never a torn mix; and the temporaries such saves leave are cleared by the next save.
# Usage: resave_kill_test.sh VCNTOOL MAKE_TEST_CHANNEL_FILE WORK_DIR [KILLS]
set -euo pipefail
vcntool=$1 maker=$2 work=$3 kills=${4:-200}

rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$maker" full.vcn
"$vcntool" demo earlier.vcn >/dev/null
"$vcntool" resave full.vcn >/dev/null
mv NEW_full.vcn expected-new
cp earlier.vcn NEW_full.vcn

earlier=0 new=0 abandoned=0
for ((i = 1; i <= kills; i++)); do
  "$vcntool" resave full.vcn >/dev/null 2>&1 &
  pid=$!
  # Somewhere between at once and after the save has finished.
  sleep "0.00$((RANDOM % 10))$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  abandoned=$((abandoned + $(find . -maxdepth 1 -name '.vcn-save-*.tmp' | wc -l)))
  if cmp -s NEW_full.vcn earlier.vcn; then
    earlier=$((earlier + 1))
  elif cmp -s NEW_full.vcn expected-new; then
    new=$((new + 1))
    cp earlier.vcn NEW_full.vcn
  else
    echo "kill $i left NEW_full.vcn torn or missing" >&2
    exit 1
  fi
done
echo "$kills kills: NEW_full.vcn was the earlier file $earlier times, the new one $new times"

echo "$abandoned times a killed save left a temporary behind"
"$vcntool" resave full.vcn >/dev/null
cmp NEW_full.vcn expected-new
if [[ -n $(find . -maxdepth 1 -name '.vcn-save-*.tmp') ]]; then
  echo "the save after the kills left temporaries behind" >&2
  exit 1
fi
