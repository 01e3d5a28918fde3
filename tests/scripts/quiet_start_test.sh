#!/usr/bin/env bash
# The program started as a new user starts it, from a console without a
# desktop session's runtime folder or a sound server, on the sample bank:
# the terminal shows nothing that looks like an error. A real problem (here
# a display that cannot be opened) still reaches the terminal.
set -uo pipefail
program="${1:?path of tarvenor}"
installbank="${2:?path of tarvenor-installbank}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/home" "$work/tmp"
start() {  # start <platform>: the program's terminal output, until it has run past its start-up window
  { env -u XDG_RUNTIME_DIR -u PULSE_SERVER HOME="$work/home" TMPDIR="$work/tmp" QT_QPA_PLATFORM="$1" \
      timeout -s KILL 25 "$program" >"$work/out" 2>&1; } 2>/dev/null
}
HOME="$work/home" "$installbank" >/dev/null 2>&1 || fail "the sample bank was not installed"

start offscreen
if grep -Eiq 'error|fail|not set|cannot|could not|unable|warning' "$work/out"; then
  fail "a normal start printed: $(cat "$work/out")"
fi

start no-such-display
grep -q 'no-such-display' "$work/out" || fail "a display that cannot be opened was not told: $(cat "$work/out")"

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
