#!/usr/bin/env bash
# Each test program's list of tests, as CTest and a maintainer read it: the
# same in every run, every case of a table named for what it is (never a bare
# index or an object's bytes), one line a test, and nothing else on the
# terminal, even started without a desktop session's runtime folder.
set -uo pipefail
(($# > 0)) || { echo "usage: $0 <test programs>"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for program in "$@"; do
  name=$(basename "$program")
  for run in 1 2; do
    env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen "$program" --gtest_list_tests \
      >"$work/$name.$run" 2>"$work/$name.err" || fail "$name --gtest_list_tests failed"
    [ -s "$work/$name.err" ] && fail "$name printed besides its list: $(head -3 "$work/$name.err")"
  done
  cmp -s "$work/$name.1" "$work/$name.2" || fail "$name lists differently from run to run: $(diff "$work/$name.1" "$work/$name.2" | head -4)"
  while IFS= read -r line; do
    fail "$name: $line"
  done < <(grep -vE '^[A-Za-z0-9_/]+\.$|^  [A-Za-z0-9_/]+(  # GetParam\(\) = .*)?$' "$work/$name.1" | sed 's/^/not one test a line: /'
           grep -E '^  [A-Za-z0-9_]+/[0-9]+(  #|$)' "$work/$name.1" | sed 's/^ */named by its index: /'
           grep -E 'byte object' "$work/$name.1" | sed 's/^ */named by bytes: /')
done
echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
