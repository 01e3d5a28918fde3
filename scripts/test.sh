#!/usr/bin/env bash
# Sets up, builds (with AddressSanitizer and UndefinedBehaviorSanitizer unless
# TARVENOR_SANITIZE=OFF) and runs every test through CTest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
sanitize="${TARVENOR_SANITIZE:-ON}"
build="${TARVENOR_BUILD_DIR:-$root/build-test}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DTARVENOR_SANITIZE="$sanitize" -DTARVENOR_BENCH=ON -DTARVENOR_WERROR=ON >/dev/null
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
# Each run's temporary banks live in a folder of their own, removed when the
# run ends, so a test killed by its timeout leaves nothing behind. Other users
# may pass through it: one test opens a bank as a user who cannot write it.
TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/tarvenor-tests.XXXXXX")"
export TMPDIR
chmod 755 "$TMPDIR"
trap 'rm -rf "$TMPDIR"' EXIT
# Qt, fontconfig and the speech engine keep caches for the life of the
# process; leak reports would be theirs, not ours.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 300
