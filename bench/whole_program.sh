#!/usr/bin/env bash
# Times the program itself on generated banks of 1,000, 10,000 and 50,000
# questions in 20 chapters, each run a fresh process on a virtual X display
# started once beforehand (Xvfb when installed, else Qt's offscreen platform,
# which is said), so that no figure counts the X server's own start. Program
# runs alternate with floor runs, the order swapping from one pair to the
# next; the first pair is the cold one, the median of the others the warm one.
#
#   bench/whole_program.sh [build dir] [pairs (10)] [sizes...]
#
# Printed per size, with the load average: start to the contents window
# painted, against a bare Qt window (a button, a line edit, a list) plus the
# plain statistics reads (target 1.5x at 50,000), with the number of times the
# window was painted on the way; the chapter list's first click after start
# and the later ones, each pressed on the display as the mouse presses, from
# the press to the window's last paint (target 30 ms); a skin chosen in the contents window's popup
# to the window's last paint, first a skin not shown yet in the run (its
# picture read from disk) and then the stored one again (its picture kept),
# against the bare window given the same picture and list colours and
# painted (target 2x); "Load All Chapters" to the drill window painted,
# against the plain whole-bank select plus an empty window shown and painted
# (target 1.5x); one answer (option, Answer, Next, painted); resident memory;
# "Load Chapter" on one chapter with the memory it holds (limit 75 MB at
# 50,000); and, once, the drill window's use of a core while it sits at rest
# for 60 seconds, from 5 seconds after it opened (limit 0.2%). Every window
# figure ends with the window's last paint (none for 0.4 s after it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-10}"
shift $(( $# > 2 ? 2 : $# )) || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000 50000)
driver="$build/bin/tarvenor-whole-program"
genbank="$build/bin/tarvenor-genbank"
[ -x "$driver" ] && [ -x "$genbank" ] || { echo "build tarvenor-whole-program and tarvenor-genbank first (-DTARVENOR_BENCH=ON)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if command -v Xvfb >/dev/null; then
  for n in $(seq 90 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { number=$n; break; }
  done
  Xvfb ":$number" -screen 0 1600x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
  export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
  echo "display: Xvfb :$number, started before the first run"
else
  export QT_QPA_PLATFORM=offscreen
  echo "display: no Xvfb on this machine; Qt's offscreen platform instead (painting is done, nothing is shown)"
fi

# A home holding a bank as the program finds it: Documents/Quillmoor Data/QZ7CD.rsd.
home_with() {
  local home="$work/home-$1" bank="$2"
  mkdir -p "$home/Documents/Quillmoor Data"
  cp "$bank" "$home/Documents/Quillmoor Data/QZ7CD.rsd"
  echo "$home"
}

# Runs the driver in a fresh process from a home; prints its key=value lines.
run() {
  local home="$1"; shift
  env -u XDG_CONFIG_HOME -u XDG_DOCUMENTS_DIR HOME="$home" TARVENOR_T0="$(date +%s%N)" "$driver" "$@" 2>/dev/null
}

value() { sed -n "s/^$1=//p" <<<"$2"; }
# cold (first), then the median of the rest (the first again when alone)
cold_warm() {
  awk '{v[NR]=$1} END {
    if (NR == 0) { print "- -"; exit }
    n = NR - 1
    if (n == 0) { print v[1], v[1]; exit }
    for (i = 2; i <= NR; i++) w[i-1] = v[i]
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (w[j] < w[i]) { t = w[i]; w[i] = w[j]; w[j] = t }
    m = (n % 2) ? w[(n + 1) / 2] : (w[n / 2] + w[n / 2 + 1]) / 2
    print v[1], m }'
}

"$genbank" "$work/one.rsd" 1 1 >/dev/null
"$driver" prepare "$work/one.rsd" All
line() { printf '%-40s %10s %10s %10s %10s %s\n' "$@"; }

for size in "${sizes[@]}"; do
  "$genbank" "$work/bank-$size.rsd" "$size" 20 >/dev/null
  "$driver" prepare "$work/bank-$size.rsd" All
  big_home="$(home_with "$size" "$work/bank-$size.rsd")"
  one_home="$(home_with "one-$size" "$work/one.rsd")"
  declare -A series=()
  program_run() {
    # The program writes to its bank (answers, the last session): a fresh copy each run.
    cp "$work/bank-$size.rsd" "$big_home/Documents/Quillmoor Data/QZ7CD.rsd"
    out="$(run "$big_home" program "" 20)"
    for k in start_to_contents_ms contents_paints click_first_ms click_first_paints click_later_ms click_later_max_ms skin_new_ms skin_kept_ms skin_new_paints skin_kept_paints \
             load_to_drill_ms drill_paints per_answer_ms rss_contents_mb rss_drill_mb peak_mb; do
      series[$k]+="$(value $k "$out") "
    done
    cp "$work/bank-$size.rsd" "$big_home/Documents/Quillmoor Data/QZ7CD.rsd"
    out="$(run "$big_home" program "Chapter 7" 0)"
    series[chapter_ms]+="$(value load_to_drill_ms "$out") "
    series[chapter_rss]+="$(value rss_drill_mb "$out") "
  }
  floor_run() {
    out="$(run "$one_home" baseline "$work/bank-$size.rsd" All)"
    for k in bare_window_ms raw_statistics_ms plain_skin_new_ms plain_skin_kept_ms plain_load_ms; do
      series[$k]+="$(value $k "$out") "
    done
  }
  # What the first process on the display pays whoever it is (the X server's
  # first client, the fonts and libraries read in) is paid once, untimed, by
  # a floor run: the cold pair, which the program opens, then times each
  # side's own first start.
  run "$one_home" baseline "$work/bank-$size.rsd" All >/dev/null
  load="$(cut -d' ' -f1 /proc/loadavg)"
  for ((i = 1; i <= runs; i++)); do
    if ((i % 2)); then program_run; floor_run; else floor_run; program_run; fi
  done
  load="$load-$(cut -d' ' -f1 /proc/loadavg)"
  cw() { tr ' ' '\n' <<<"${series[$1]}" | sed '/^$/d' | cold_warm; }
  sum() { paste -d' ' <(tr ' ' '\n' <<<"${series[$1]}" | sed '/^$/d') <(tr ' ' '\n' <<<"${series[$2]}" | sed '/^$/d') \
            | awk '{print $1 + $2}' | cold_warm; }
  each() { tr -s ' ' ',' <<<"${series[$1]}" | sed 's/,$//'; }
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'; }
  # "ok" when the cold and the warm figure both hold the target, else "OVER";
  # each OVER is noted in a file, as these run in subshells.
  verdict() {
    local v
    v="$(awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" -v t="$5" \
           'BEGIN { print (b > 0 && d > 0 && a / b <= t && c / d <= t) ? "ok" : "OVER" }')"
    [ "$v" = ok ] || echo >>"$work/over"
    echo "$v"
  }
  within() {
    local v
    v="$(awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { print (a != "" && a != "-" && a + 0 <= t && b + 0 <= t) ? "ok" : "OVER" }')"
    [ "$v" = ok ] || echo >>"$work/over"
    echo "$v"
  }
  # The start, Load All and memory targets are set for 50,000 questions.
  at_size() { if [ "$size" = 50000 ]; then "$@"; else echo "(at 50000)"; fi; }

  read -r sc sw <<<"$(cw start_to_contents_ms)"
  read -r bc bw <<<"$(sum bare_window_ms raw_statistics_ms)"
  read -r nc nw <<<"$(cw skin_new_ms)"
  read -r fnc fnw <<<"$(cw plain_skin_new_ms)"
  read -r kc kw <<<"$(cw skin_kept_ms)"
  read -r fkc fkw <<<"$(cw plain_skin_kept_ms)"
  read -r lc lw <<<"$(cw load_to_drill_ms)"
  read -r pc pw <<<"$(cw plain_load_ms)"
  read -r ac aw <<<"$(cw per_answer_ms)"
  read -r cc cwm <<<"$(cw chapter_ms)"
  echo
  echo "== $size questions in 20 chapters, $runs pairs, load average $load (ms; cold = first pair, warm = median of the rest)"
  line "" "cold" "warm" "floor cold" "floor warm" "ratio cold / warm"
  line "start to contents painted" "$sc" "$sw" "$bc" "$bw" "$(ratio "$sc" "$bc") / $(ratio "$sw" "$bw")  target 1.5x $(at_size verdict "$sc" "$bc" "$sw" "$bw" 1.5)"
  line "  times painted, run by run" "" "" "" "" "$(each contents_paints)  (one)"
  read -r fcc fcw <<<"$(cw click_first_ms)"
  read -r lcc lcw <<<"$(cw click_later_ms)"
  read -r mcc mcw <<<"$(cw click_later_max_ms)"
  line "first chapter click, press to painted" "$fcc" "$fcw" "" "" "target 30 ms $(within "$fcc" "$fcw" 30)"
  line "  times painted, run by run" "" "" "" "" "$(each click_first_paints)"
  line "later chapter clicks, median of 6" "$lcc" "$lcw" "" "" "target 30 ms $(within "$lcc" "$lcw" 30)"
  line "later chapter clicks, slowest of 6" "$mcc" "$mcw" "" "" ""
  line "skin chosen, not shown yet" "$nc" "$nw" "$fnc" "$fnw" "$(ratio "$nc" "$fnc") / $(ratio "$nw" "$fnw")  target 2x $(verdict "$nc" "$fnc" "$nw" "$fnw" 2)"
  line "  times painted, run by run" "" "" "" "" "$(each skin_new_paints)"
  line "skin chosen, the stored one again" "$kc" "$kw" "$fkc" "$fkw" "$(ratio "$kc" "$fkc") / $(ratio "$kw" "$fkw")  target 2x $(verdict "$kc" "$fkc" "$kw" "$fkw" 2)"
  line "  times painted, run by run" "" "" "" "" "$(each skin_kept_paints)"
  line "Load All to drill painted" "$lc" "$lw" "$pc" "$pw" "$(ratio "$lc" "$pc") / $(ratio "$lw" "$pw")  target 1.5x $(at_size verdict "$lc" "$pc" "$lw" "$pw" 1.5)"
  line "  times painted, run by run" "" "" "" "" "$(each drill_paints)"
  line "per answer (option, Answer, Next)" "$ac" "$aw" "" "" ""
  line "Load Chapter 7 to drill painted" "$cc" "$cwm" "" "" ""
  read -r mc mw <<<"$(cw rss_contents_mb)"; line "resident, contents window (MB)" "$mc" "$mw" "" "" ""
  read -r mc mw <<<"$(cw rss_drill_mb)"; line "resident, drill on All (MB)" "$mc" "$mw" "" "" ""
  read -r mc mw <<<"$(cw peak_mb)"; line "peak resident, All + answers (MB)" "$mc" "$mw" "" "" ""
  read -r mc mw <<<"$(cw chapter_rss)"; line "resident, drill on Chapter 7 (MB)" "$mc" "$mw" "" "" "limit 75 MB $(at_size within "$mc" "$mw" 75)"
  unset series
done

# The drill window at rest, on the last bank: the share of one core it takes
# in 60 seconds with nothing to do but its stopwatch.
cp "$work/bank-$size.rsd" "$big_home/Documents/Quillmoor Data/QZ7CD.rsd"
out="$(run "$big_home" program "Chapter 7" 0 60)"
echo
idle="$(value idle_core_percent "$out")"
line "drill window at rest, % of a core" "$idle" "" "" "" "limit 0.2% $(within "$idle" "$idle" 0.2)  (load average $(cut -d' ' -f1 /proc/loadavg))"
echo
if [ -s "$work/over" ]; then
  echo "$(wc -l <"$work/over") figures OVER their target (load average $(cut -d' ' -f1 /proc/loadavg))"
else
  echo "every figure within its target (load average $(cut -d' ' -f1 /proc/loadavg))"
fi
