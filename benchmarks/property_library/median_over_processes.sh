#!/bin/sh
# Runs a benchmark of the property library in several fresh processes and
# prints, per case, the median over the processes of each process's own
# median. One process says little on a shared VM: where its code lands in
# the address space moves a case by as much as 20 %, and each process gets
# a layout of its own.
#
# Usage: median_over_processes.sh path/to/benchmark [processes] [filter]
set -eu

binary=${1:?usage: $0 path/to/benchmark [processes] [filter]}
processes=${2:-7}
filter=${3:-.}

i=0
while [ "$i" -lt "$processes" ]; do
  "$binary" --benchmark_filter="$filter" --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"$/ { gsub(/"/, "", $1); sub(/_median$/, "", $1); print $1, $3, $5 }'
  i=$((i + 1))
done | sort -k1,1 -k2,2n | awk '
  { values[$1, ++count[$1]] = $2; unit[$1] = $3; if (!($1 in seen)) { seen[$1] = 1; order[++names] = $1 } }
  END {
    for (n = 1; n <= names; ++n) {
      name = order[n]; c = count[name]
      median = c % 2 ? values[name, (c + 1) / 2] : (values[name, c / 2] + values[name, c / 2 + 1]) / 2
      line = ""
      for (k = 1; k <= c; ++k) line = line sprintf(" %.1f", values[name, k])
      printf "%-40s median %6.1f %s over %d processes:%s\n", name, median, unit[name], c, line
    }
  }'
