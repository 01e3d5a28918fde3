#!/usr/bin/env bash
# The folders of the program's code include one another in one direction:
# each folder includes its own headers and those of the folders below it in
# the order given (bottom to top, as the top CMakeLists.txt lists them),
# never one above it, so that no cycle between folders can come back. Prints
# every include that reaches upwards.
set -uo pipefail
root="${1:?source folder}"
shift
(($# > 1)) || { echo "usage: $0 <source folder> <folders, bottom to top>"; exit 2; }

# check <root> <folders...>: prints the upward includes, fails when there is one.
check() {
  local top="$1" i above hit found=0
  shift
  local folders=("$@")
  for ((i = 0; i < ${#folders[@]}; i++)); do
    if [ ! -d "$top/${folders[i]}" ]; then
      echo "FAIL: there is no folder ${folders[i]}"
      found=1
      continue
    fi
    above=$(IFS='|'; echo "${folders[*]:i+1}")
    [ -n "$above" ] || continue
    while IFS= read -r hit; do
      echo "FAIL: ${hit#"$top"/} (${folders[i]} includes a folder above it)"
      found=1
    done < <(grep -rnE --include='*.cpp' --include='*.h' \
      "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($above)/" "$top/${folders[i]}")
  done
  return $found
}

# The check itself must see an upward include, or it would pass on anything.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/low/deeper" "$work/high"
printf '#include "high/Window.h"\n' >"$work/low/deeper/Uses.cpp"
printf '#include "low/Link.h"\n' >"$work/high/Window.cpp"
if check "$work" low high >/dev/null; then
  echo "FAIL: the check missed an include from low up to high"
  exit 1
fi

check "$root" "$@"
