#!/bin/sh
# Runs call_cost.sce in several fresh Scilab sessions, each followed by the
# bare C loop over the same matrices (matrix_loop_benchmark, when it is
# built), and prints, per case, the median over the sessions (in the format
# of ../median_over_processes.sh). extra_region* is a session's Scilab time
# per element less the C loop's of the same round, so that the machine's
# slower and faster phases fall on both alike; cpu_extra_region* is the same
# in CPU time, which leaves out the time other processes held the core (but
# not their contention for caches and memory).
#
# Usage: call_cost.sh [build directory] [sessions]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
sessions=${2:-7}
c_loop="$build/bin/matrix_loop_benchmark"

export TULKVR6_BUILD_DIR="$build"
export TULKVR6_LOADER="$root/loader.sce"
i=0
while [ "$i" -lt "$sessions" ]; do
  scilab=$(scilab-cli -nwni -nb -noatomsautoload -quit -f "$here/call_cost.sce" 2>/dev/null |
    awk 'NF == 3 && $2 ~ /^[0-9.]+$/')
  echo "$scilab"
  if [ -x "$c_loop" ]; then
    # One iteration walks 1e6 elements: milliseconds per iteration are
    # nanoseconds per element.
    c=$("$c_loop" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
          --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /_median"$/ { gsub(/"/, "", $1); sub(/hpt_over_matrix\//, "", $1);
                                    sub(/_median$/, "", $1); print "c_loop_" $1, $3, "ns";
                                    print "cpu_c_loop_" $1, $4, "ns" }')
    echo "$c"
    printf '%s\n%s\n' "$scilab" "$c" | awk '
      { clock = sub(/^cpu_/, "", $1) ? "cpu_" : "" }
      $1 ~ /^matrix_region/ { sub(/^matrix_/, "", $1); sub(/_kvrHPT$/, "", $1); s[clock $1] = $2 }
      $1 ~ /^c_loop_/ { sub(/^c_loop_/, "", $1); c[clock $1] = $2 }
      END { for (r in s) if (r in c) printf "%sextra_%s %.2f ns\n",
                                             substr(r, 1, 4) == "cpu_" ? "cpu_" : "",
                                             substr(r, 1, 4) == "cpu_" ? substr(r, 5) : r, s[r] - c[r] }'
  fi
  i=$((i + 1))
done | sort -k1,1 -k2,2g | awk -v runs=sessions -f "$here/../median_per_case.awk"
