#!/usr/bin/env bash
# What a new user reads before the first run: the README names every package
# set-up installs, or names scripts/setup.sh as the one list of them, and
# says that the first run builds for several minutes, how long each command
# took on a given machine and how much disk its build folder takes.
set -uo pipefail
root="${1:?source folder}"
readme="$root/README.md"
failures=0
flat=$(tr -s ' \n' '  ' <"$readme")

if ! grep -q '`scripts/setup.sh` is the one list' <<<"$flat"; then
  packages=$(sed -n '/^packages=(/,/^)/p' "$root/scripts/setup.sh" | sed '1d;$d' | tr -s ' ' '\n' | grep -v '^$')
  for p in $packages; do
    grep -qw -- "$p" "$readme" || { echo "FAIL: the README names neither scripts/setup.sh as the list nor $p"; failures=$((failures + 1)); }
  done
fi
grep -qi 'first run builds[^.]*several minutes' <<<"$flat" \
  || { echo "FAIL: the README does not say that the first run builds for several minutes"; failures=$((failures + 1)); }
for script in run test; do
  grep -q "\`scripts/$script.sh\`[^.;]* [0-9]\+ min" <<<"$flat" \
    || { echo "FAIL: the README does not say how long scripts/$script.sh took"; failures=$((failures + 1)); }
done
grep -qi 'cores' <<<"$flat" || { echo "FAIL: the README does not say on what machine"; failures=$((failures + 1)); }
for folder in build build-test; do
  grep -q "[0-9.]\+ [MG]B (\`$folder/\`)" <<<"$flat" \
    || { echo "FAIL: the README does not say how much disk $folder/ takes"; failures=$((failures + 1)); }
done
echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
