#!/bin/sh
# Runs a Google Benchmark program in several fresh processes and prints, per
# case, the median over the processes of each process's own median.
#
# One process alone says little: a loop of a few calls per element runs at
# one of a few distinct speeds (about 9, 11 and 13 cycles per element on the
# development host, at a steady clock), and which one it settles on follows
# from where its code lies in the address space, not from its instructions:
# the very same loop is fast or slow by its address alone, by 20 % and more.
# Each process gets a layout of its own, so several of them sample the
# layouts of all cases alike. Within a process the cases are interleaved at
# random, so that a slower phase of the machine falls on all of them.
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
done | sort -k1,1 -k2,2g | awk -v runs=processes -f "$(dirname "$0")/median_per_case.awk"
