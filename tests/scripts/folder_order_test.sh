#!/usr/bin/env bash
# The folders of the program's code reach one another in one direction: what
# a folder's code compiles (its sources, and each of its headers compiled on
# its own) opens its own files and those of the folders below it in the order
# given (bottom to top, as the top CMakeLists.txt lists them), never a file of
# a folder above it, so that no cycle between folders can come back. The check
# reads what the compiler opened, as Ninja recorded it, so an include spelt
# "../folder/..." or reached through another header counts as well. Prints
# every file that reaches upwards and every one not yet compiled.
set -uo pipefail
root="${1:?source folder}"
build="${2:?build folder}"
generator="${3:?CMake generator}"
ninja="${4:?path of ninja}"
compiler="${5:?path of the C++ compiler}"
shift 5
(($# > 1)) || { echo "usage: $0 <source> <build> <generator> <ninja> <compiler> <folders, bottom to top>"; exit 2; }
if [[ "$generator" != Ninja* ]]; then
  echo "FAIL: the check reads Ninja's record of what each file opened; configure the build with -G Ninja"
  exit 1
fi

# check <source> <build> <folders...>: prints the upward reaches and the files
# not compiled; fails when there is one. A folder's files are compiled in the
# build's objects CMakeFiles/tarvenor_<folder>.dir/... (its sources) and
# CMakeFiles/tarvenor_headers_<folder>.dir/header_check/... (its headers).
check() {
  local top="$1" build="$2"
  shift 2
  { "$ninja" -C "$build" -t targets all; echo "--- deps"; "$ninja" -C "$build" -t deps; } | awk \
    -v top="$top/" -v build="$build/" -v order="$*" '
    function clean(path,   n, part, i, out, k) {
      if (substr(path, 1, 1) != "/") path = build path
      n = split(path, part, "/")
      k = 0
      for (i = 1; i <= n; i++) {
        if (part[i] == "" || part[i] == ".") continue
        if (part[i] == "..") { if (k > 0) k--; continue }
        out[++k] = part[i]
      }
      path = ""
      for (i = 1; i <= k; i++) path = path "/" out[i]
      return path
    }
    # The folder an object is compiled for, and the file it compiles, from its
    # path; "" for objects of no folder.
    function owner(object,   rest) {
      if (object !~ /(^|\/)CMakeFiles\/tarvenor_(headers_)?[a-z]+\.dir\//) return ""
      rest = object
      sub(/^.*CMakeFiles\/tarvenor_(headers_)?/, "", rest)
      folderOf = rest
      sub(/\.dir\/.*$/, "", folderOf)
      if (!(folderOf in rank)) return ""
      sub(/^[a-z]+\.dir\//, "", rest)
      sub(/^header_check\//, "", rest)
      sub(/\.o$/, "", rest)
      if (rest ~ /\.h\.cpp$/) sub(/\.cpp$/, "", rest)
      compiled = rest
      return folderOf
    }
    BEGIN {
      n = split(order, folder, " ")
      for (i = 1; i <= n; i++) rank[folder[i]] = i
    }
    $0 == "--- deps" { deps = 1; next }
    !deps {
      object = $1
      sub(/:$/, "", object)
      if (object ~ /\.o$/ && owner(object) != "") planned[object] = compiled
      next
    }
    /^[^ ]/ {
      object = $1
      sub(/:$/, "", object)
      folder_ = owner(object)
      if (folder_ != "") { recorded[object] = 1; source = compiled }
      next
    }
    /^    / && folder_ != "" {
      path = clean($1)
      if (index(path, top) != 1) next
      rel = substr(path, length(top) + 1)
      reached = rel
      sub(/\/.*$/, "", reached)
      if ((reached in rank) && rank[reached] > rank[folder_] && !((source, rel) in told)) {
        told[source, rel] = 1
        printf "FAIL: %s opens %s (%s reaches up to %s)\n", source, rel, folder_, reached
      }
    }
    END {
      for (object in planned)
        if (!(object in recorded)) printf "FAIL: %s has not been compiled: build first\n", planned[object]
    }' | sort | awk '{ print } END { exit NR > 0 }'
}

# The check itself must see an upward include by either spelling, in a source
# and in a header only a folder above includes, or it would pass on anything.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/low" "$work/src/high" "$work/build/header_check/low"
printf '#include "high/Window.h"\n' >"$work/src/low/Named.cpp"
printf '#include "../high/Window.h"\n' >"$work/src/low/Spelt.cpp"
printf '#pragma once\n#include "../high/Window.h"\ninline int viaHigh() { return high(); }\n' >"$work/src/low/Inline.h"
printf '#pragma once\ninline int low() { return 1; }\n' >"$work/src/low/Link.h"
printf 'int later();\n' >"$work/src/low/Later.cpp"
printf '#pragma once\ninline int high() { return 2; }\n' >"$work/src/high/Window.h"
printf '#include "low/Inline.h"\n#include "low/Link.h"\nint window() { return viaHigh() + low(); }\n' \
  >"$work/src/high/Window.cpp"
printf '#include "low/Inline.h"\n' >"$work/build/header_check/low/Inline.h.cpp"
printf '#include "low/Link.h"\n' >"$work/build/header_check/low/Link.h.cpp"
{
  printf 'rule cxx\n  command = %s -I%s -MD -MF $out.d -c $in -o $out\n  depfile = $out.d\n  deps = gcc\n' \
    "$compiler" "$work/src"
  for f in low/Named.cpp low/Spelt.cpp low/Later.cpp high/Window.cpp; do
    printf 'build CMakeFiles/tarvenor_%s.dir/%s.o: cxx ../src/%s\n' "${f%%/*}" "$f" "$f"
  done
  for f in low/Inline.h low/Link.h; do
    printf 'build CMakeFiles/tarvenor_headers_low.dir/header_check/%s.cpp.o: cxx header_check/%s.cpp\n' "$f" "$f"
  done
} >"$work/build/build.ninja"
"$ninja" -C "$work/build" -t targets all | sed -n 's/: cxx$//p' | grep -v Later | xargs "$ninja" -C "$work/build" >/dev/null \
  || { echo "FAIL: the planted folders did not compile"; exit 1; }
expected='FAIL: low/Inline.h opens high/Window.h (low reaches up to high)
FAIL: low/Later.cpp has not been compiled: build first
FAIL: low/Named.cpp opens high/Window.h (low reaches up to high)
FAIL: low/Spelt.cpp opens high/Window.h (low reaches up to high)'
found=$(check "$work/src" "$work/build" low high)
if [ "$found" != "$expected" ]; then
  printf 'FAIL: on planted folders the check said\n%s\ninstead of\n%s\n' "$found" "$expected"
  exit 1
fi

check "$root" "$build" "$@"
