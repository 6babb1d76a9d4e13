#!/usr/bin/env bash
# vcntool never writes into a file it read: not with standard output or error closed (the file
# would take the stream's number), not through a name that links to its own NEW_ file, and not
# by clearing a user's file that looks like a save's temporary. A replaced NEW_ file keeps its
# permissions, and a report that cannot be written is an exit code, not a success.
# Usage: vcntool_file_safety_test.sh VCNTOOL WORK_DIR
set -uo pipefail
vcntool=$1 work=$2

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
"$vcntool" demo list.vcn >/dev/null
"$vcntool" demo scan.vcn >/dev/null
cp list.vcn list.orig
cp scan.vcn scan.orig

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
# expect CODE DESCRIPTION COMMAND...: runs the command and checks its exit code.
expect() {
  local code=$1 what=$2
  shift 2
  "$@"
  local got=$?
  ((got == code)) || fail "$what: exit $got, expected $code"
}
unchanged() {
  cmp -s list.vcn list.orig || fail "$1: list.vcn changed"
  cmp -s scan.vcn scan.orig || fail "$1: scan.vcn changed"
}

for command in check dump csv audit resave; do
  expect 0 "$command with stdout closed" "$vcntool" "$command" list.vcn >&-
  unchanged "$command with stdout closed"
  expect 0 "$command with stderr closed" "$vcntool" "$command" list.vcn 2>&-
  unchanged "$command with stderr closed"
done
for command in diff carry-over; do
  expect 0 "$command with stdout closed" "$vcntool" "$command" list.vcn scan.vcn >&-
  unchanged "$command with stdout closed"
done
expect 0 "check with every stream closed" "$vcntool" check list.vcn <&- >&- 2>&-
unchanged "check with every stream closed"

# A save that fails reports on stderr; with stderr closed the report must go nowhere.
rm -f NEW_list.vcn
mkdir NEW_list.vcn
expect 28 "a failing resave with stderr closed" "$vcntool" resave list.vcn 2>&-
unchanged "a failing resave with stderr closed"
rmdir NEW_list.vcn

# A name that is a link to its own NEW_ file.
cp list.orig NEW_linked.vcn
ln -s NEW_linked.vcn linked.vcn
expect 28 "resave through a link to its own NEW_ file" "$vcntool" resave linked.vcn 2>/dev/null
cmp -s NEW_linked.vcn list.orig || fail "resave replaced the file it read"
[[ -L linked.vcn ]] || fail "resave replaced the link"
expect 28 "carry-over onto a link to its own NEW_ file" "$vcntool" carry-over scan.vcn linked.vcn \
  >/dev/null 2>&1
cmp -s NEW_linked.vcn list.orig || fail "carry-over replaced the file it read"

# A user's own file named like a save's temporary, and one with our kind of name but not our bytes.
echo "my notes" >.vcn-save-999999-mine.tmp
echo "my notes" >.vcn-save-999999-0123456789abcdef.tmp
expect 0 "resave beside files named like temporaries" "$vcntool" resave list.vcn >/dev/null
[[ -f .vcn-save-999999-mine.tmp ]] || fail "a save removed .vcn-save-999999-mine.tmp"
[[ -f .vcn-save-999999-0123456789abcdef.tmp ]] || fail "a save removed a file holding other bytes"

# The NEW_ file replaced keeps its mode.
chmod 600 NEW_list.vcn
expect 0 "resave over a private NEW_ file" "$vcntool" resave list.vcn >/dev/null
[[ $(stat -c %a NEW_list.vcn) == 600 ]] || fail "the NEW_ file's mode became $(stat -c %a NEW_list.vcn)"

# Standard output that cannot be written.
if [[ -w /dev/full ]]; then
  expect 1 "check into a full disk" "$vcntool" check list.vcn >/dev/full 2>/dev/null
  expect 1 "resave into a full disk" "$vcntool" resave list.vcn >/dev/full 2>/dev/null
fi
unchanged "the whole run"

echo "$failures failures"
((failures == 0))
