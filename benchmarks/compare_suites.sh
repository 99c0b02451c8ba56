#!/bin/sh
# Runs every benchmark program of two build trees, "before" and "after",
# alternately in fresh processes, and prints one table: per case, the median
# over the rounds of each process's median, before and after, their ratio
# (after / before; below 1 is faster), and the spread: the larger of the two
# sides' (largest - smallest) / median over the rounds, in per cent. Cases
# that only one tree has show "-" on the other side.
#
# A round runs each program once in each tree, one tree right after the
# other, and the tree that goes first alternates from round to round, so
# that a slower phase of the shared machine falls on both alike. Within a
# process the cases are interleaved at random (as median_over_processes.sh
# does) and each is repeated; the process's median of the repetitions is
# its value. Read a ratio whose distance from 1 is smaller than the spread
# as unchanged: on a shared host single cases move by 20 % and more between
# processes.
#
# Usage: compare_suites.sh BEFORE_BUILD AFTER_BUILD [rounds] [seconds per repetition]
#   e.g. compare_suites.sh /path/to/old/build build 3 0.2
# Both trees must be built with -DTULKVR6_BUILD_BENCHMARKS=ON. Needs jq.
set -eu

usage="usage: $0 BEFORE_BUILD AFTER_BUILD [rounds] [seconds per repetition]"
before=${1:?$usage}
after=${2:?$usage}
rounds=${3:-3}
min_time=${4:-0.2}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

programs=$(for tree in "$before" "$after"; do
             for path in "$tree"/bin/*benchmark*; do
               [ -x "$path" ] && basename "$path"
             done
           done | sort -u)
if [ -z "$programs" ]; then
  echo "$0: no benchmark programs in $before/bin or $after/bin" >&2
  exit 1
fi

# The property library a tree's programs load, from the first program that
# loads one.
library_of() {
  for path in "$1"/bin/*benchmark*; do
    [ -x "$path" ] || continue
    found=$(ldd "$path" 2>/dev/null | awk '$1 == "libTULKVR6.so" { print $3; exit }')
    if [ -n "$found" ]; then echo "$found"; return; fi
  done
}
before_library=$(library_of "$before")
after_library=$(library_of "$after")

round=1
while [ "$round" -le "$rounds" ]; do
  if [ $((round % 2)) -eq 1 ]; then order="before after"; else order="after before"; fi
  # Each round loads a fresh copy of each side's library: on this kind of
  # virtual machine the same bytes run a tenth slower or faster, and some
  # cases more, depending on the memory that the file's pages happen to
  # occupy, which a copy draws anew.
  for side in before after; do
    if [ "$side" = before ]; then library=$before_library; else library=$after_library; fi
    mkdir -p "$work/lib.$side"
    rm -f "$work/lib.$side/libTULKVR6.so"
    if [ -n "$library" ]; then cp "$library" "$work/lib.$side/libTULKVR6.so"; fi
  done
  for program in $programs; do
    for side in $order; do
      if [ "$side" = before ]; then tree=$before; else tree=$after; fi
      [ -x "$tree/bin/$program" ] || continue
      out="$work/$side.$program.$round.json"
      if ! LD_LIBRARY_PATH="$work/lib.$side${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" \
             "$tree/bin/$program" --benchmark_min_time="$min_time" --benchmark_repetitions=3 \
             --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
             --benchmark_format=json >"$out" 2>/dev/null; then
        echo "$0: $tree/bin/$program failed in round $round" >&2
        rm -f "$out"
      fi
    done
  done
  round=$((round + 1))
done

# One line per process and case: side, program/case, time in ns.
for json in "$work"/*.json; do
  side=${json##*/}
  program=${side#*.}
  program=${program%%.*}
  side=${side%%.*}
  jq -r --arg side "$side" --arg program "$program" '
    .benchmarks[] | select(.aggregate_name == "median")
    | [$side, $program + "/" + .run_name,
       .real_time * ({"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[.time_unit])] | @tsv' "$json"
done | sort -t "$(printf '\t')" -k2,2 -k1,1 -k3,3g | awk -F '\t' '
  function median(side, name,    c) {
    c = count[side, name]
    if (c == 0) return ""
    return c % 2 ? value[side, name, (c + 1) / 2] \
                 : (value[side, name, c / 2] + value[side, name, c / 2 + 1]) / 2
  }
  { value[$1, $2, ++count[$1, $2]] = $3; if (!($2 in seen)) { seen[$2] = 1; order[++names] = $2 } }
  function spread(side, name,    c) {
    c = count[side, name]
    return c == 0 ? 0 : (value[side, name, c] - value[side, name, 1]) / median(side, name)
  }
  END {
    printf "%-64s %14s %14s %8s %8s\n", "case", "before ns", "after ns", "ratio", "spread"
    for (n = 1; n <= names; ++n) {
      name = order[n]; b = median("before", name); a = median("after", name)
      ratio = (b != "" && a != "" && b > 0) ? sprintf("%.3f", a / b) : "-"
      s = spread("before", name); if (spread("after", name) > s) s = spread("after", name)
      printf "%-64s %14s %14s %8s %7.1f%%\n", name, b == "" ? "-" : sprintf("%.2f", b),
             a == "" ? "-" : sprintf("%.2f", a), ratio, 100 * s
    }
  }'
