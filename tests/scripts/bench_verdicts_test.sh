#!/usr/bin/env bash
# A bench's closing line counts every verdict printed above it only where
# every verdict goes through bench support: no bench program writes a
# verdict's word of its own ("ok", "OVER", "flat", "GROWS ..."), nor runs
# itself again but through bench support, which brings a run's verdicts back.
set -uo pipefail
root="${1:?source folder}"

found=$(
  cd "$root/bench" || exit
  for f in *.cpp *.h; do
    case "$f" in BenchSupport.cpp | BenchSupport.h) continue ;; esac
    grep -nHE '"(ok|OVER|flat|GROWS)\b' "$f" | sed 's/^/a verdict of its own: /'
    grep -nHE '\bQProcess\b|applicationFilePath' "$f" | sed 's/^/a run of its own: /'
  done
)
if [[ -n "$found" ]]; then
  echo "FAIL: a verdict or a run outside bench support (use verdict(), lastLineOfRun or runShown):"
  echo "$found"
  exit 1
fi
echo "every verdict of the benches goes through bench support"
