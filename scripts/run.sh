#!/usr/bin/env bash
# Sets up, builds, installs the sample question bank if none is there, and starts Tarvenor.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TARVENOR_BUILD_DIR:-$root/build}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVENOR_BENCH=OFF >/dev/null
cmake --build "$build" --target tarvenor tarvenor-installbank
"$build/bin/tarvenor-installbank"
exec "$build/bin/tarvenor"
