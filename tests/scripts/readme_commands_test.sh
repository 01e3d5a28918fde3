#!/usr/bin/env bash
# The commands the READMEs give (their indented lines) run on a machine set
# up by scripts/setup.sh alone: every program they call is a file of the
# project or of its build, or comes with a package setup.sh installs, and
# every build target they name is one the project defines.
set -uo pipefail
root="${1:?source folder}"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

packages=" $(sed -n '/^packages=(/,/^)/p' "$root/scripts/setup.sh" | sed '1d;$d' | tr -s ' \n' '  ') "
# The package that brings each program a README may call; the shell's own
# words and the base system need none.
declare -A package_of=(
  [cmake]=cmake [ninja]=ninja-build [g++]=g++ [pkg-config]=pkg-config
  [pdftotext]=poppler-utils [pdftoppm]=poppler-utils [pdfimages]=poppler-utils
  [Xvfb]=xvfb [xauth]=xauth [sqlite3]=sqlite3
)
shell_words=" for in do done if then else fi while case esac bash sh echo cd export true "

# The targets named in the CMake files, and the bench programs, one a
# bench/*_bench.cpp.
targets=$(
  grep -rhoE '(add_executable|add_custom_target|add_library)\(\s*[A-Za-z0-9_.+-]+' --include=CMakeLists.txt "$root" \
    | sed -E 's/.*\(\s*//'
  for f in "$root"/bench/*_bench.cpp; do basename "$f" .cpp; done
)

check_program() {  # check_program <readme> <word>
  local readme=$1 word=$2
  case "$word" in
  '' | '"$'* | '$'*) return ;;
  */*) return ;;   # a file of the project or of its build
  esac
  [[ "$shell_words" == *" $word "* ]] && return
  local package=${package_of[$word]:-}
  if [ -z "$package" ] || [[ "$packages" != *" $package "* ]]; then
    fail "$readme runs $word, which scripts/setup.sh does not install"
  fi
}

for readme in "$root/README.md" "$root/bench/README.md"; do
  name=${readme#"$root"/}
  # Indented lines, a line ending in a backslash joined with the next.
  commands=$(grep -E '^    ' "$readme" | sed -e ':a' -e '/\\$/N; s/\\\n//; ta' | sed 's/#.*//')
  while IFS= read -r line; do
    [ -n "${line// /}" ] || continue
    # Each simple command of the line.
    while IFS= read -r simple; do
      read -r -a words <<<"$simple"
      i=0
      # Assignments before the program; a launcher names a program too.
      while ((i < ${#words[@]})) && [[ "${words[i]}" =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; do
        [[ "${words[i]}" =~ _LAUNCHER=(.*)$ ]] && check_program "$name" "${BASH_REMATCH[1]}"
        i=$((i + 1))
      done
      ((i < ${#words[@]})) || continue
      program=${words[i]}
      check_program "$name" "$program"
      for ((j = i + 1; j < ${#words[@]}; j++)); do
        word=${words[j]}
        [[ "$word" =~ ^-D[A-Z_]*_LAUNCHER=(.*)$ ]] && check_program "$name" "${BASH_REMATCH[1]}"
        if [[ "$program" == cmake && "$word" == --target && $((j + 1)) -lt ${#words[@]} ]]; then
          grep -qxF -- "${words[j + 1]}" <<<"$targets" || fail "$name builds target ${words[j + 1]}, which no CMakeLists.txt defines"
        fi
      done
      if [[ "$program" == ninja ]]; then
        for ((j = i + 1; j < ${#words[@]}; j++)); do
          word=${words[j]}
          [[ "$word" == -C ]] && { j=$((j + 1)); continue; }
          [[ "$word" == -* ]] && continue
          grep -qxF -- "$word" <<<"$targets" || fail "$name builds target $word, which no CMakeLists.txt defines"
        done
      fi
    done < <(sed -E 's/(;|&&|\|\|)/\n/g' <<<"$line")
  done <<<"$commands"
done

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
