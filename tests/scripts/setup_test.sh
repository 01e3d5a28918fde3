#!/usr/bin/env bash
# Runs scripts/setup.sh against fake package tools: a held package-manager lock
# is waited for (and given up on after the time limit), and without root or
# sudo the script says in one line what to run as root. Nothing is installed.
set -uo pipefail
setup="${1:?path of scripts/setup.sh}"
work=$(mktemp -d)
holder=""
trap 'touch "$work/release"; [ -n "$holder" ] && wait "$holder"; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

bin="$work/bin"
mkdir -p "$bin"
for tool in grep awk stat sleep cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
# Every package reads as missing unless FAKE_INSTALLED is set.
cat >"$bin/dpkg-query" <<'T'
#!/bin/bash
[ -n "${FAKE_INSTALLED:-}" ] && printf 'install ok installed'
exit 0
T
printf '#!/bin/bash\necho "${FAKE_UID:-0}"\n' >"$bin/id"
printf '#!/bin/bash\necho "apt-get $*" >>"%s/apt.log"\n' "$work" >"$bin/apt-get"
chmod +x "$bin"/*
lock="$work/lock-frontend"
touch "$lock"

run() {  # run <expected status> <stdout+stderr file>, with the fake tools only
  local expected=$1 out=$2 status
  rm -f "$work/apt.log"
  env -i PATH="$bin" TARVENOR_PACKAGE_LOCKS="$lock" TARVENOR_LOCK_WAIT="${WAIT:-2}" \
    FAKE_UID="${FAKE_UID:-0}" FAKE_INSTALLED="${FAKE_INSTALLED:-}" \
    /bin/bash "$setup" >"$out" 2>&1
  status=$?
  [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected: $(cat "$out")"
}

hold_lock() {  # another program holds the lock until release_lock
  rm -f "$work/held" "$work/release"
  flock "$lock" -c "touch '$work/held'; while [ ! -e '$work/release' ]; do sleep 0.05; done" &
  holder=$!
  while [ ! -e "$work/held" ]; do sleep 0.05; done
}
release_lock() {
  touch "$work/release"
  wait "$holder" 2>/dev/null
  holder=""
}

# Not root and no sudo: one line naming what to run as root; nothing run.
FAKE_UID=1000 run 1 "$work/out"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "no-sudo message is not one line: $(cat "$work/out")"
grep -q "as root run: apt-get update && apt-get install -y cmake .*fonts-dejavu-extra" "$work/out" ||
  fail "no-sudo message does not say what to run as root: $(cat "$work/out")"
[ ! -e "$work/apt.log" ] || fail "apt-get ran without root"

# A lock held past the time limit: a clear message, and apt-get never runs.
hold_lock
WAIT=1 run 1 "$work/out"
grep -q "Waiting up to 1 s for another package manager to release $lock" "$work/out" || fail "no waiting message: $(cat "$work/out")"
grep -q "still busy after 1 s" "$work/out" || fail "no time-out message: $(cat "$work/out")"
[ ! -e "$work/apt.log" ] || fail "apt-get ran while the lock was held"
release_lock

# A lock released within the limit (once the script has said it waits): the
# script goes on and installs.
hold_lock
WAIT=60 run 0 "$work/waited" &
runner=$!
until grep -q "Waiting" "$work/waited" 2>/dev/null; do sleep 0.05; done
release_lock
wait "$runner" || failures=$((failures + 1))
grep -q "Waiting up to 60 s" "$work/waited" || fail "did not wait for the lock: $(cat "$work/waited")"
grep -q "apt-get .*update" "$work/apt.log" 2>/dev/null || fail "apt-get update did not run after the lock was released"
grep -q "apt-get .*install -y -qq cmake" "$work/apt.log" 2>/dev/null || fail "apt-get install did not run after the lock was released"

# Everything installed: nothing to do, no lock looked at, no apt-get.
FAKE_INSTALLED=1 FAKE_UID=1000 run 0 "$work/out"
[ ! -e "$work/apt.log" ] || fail "apt-get ran with nothing missing"

[ "$failures" -eq 0 ] && echo "setup.sh: all cases pass"
exit $((failures > 0))
