#!/bin/sh
# Runs parallel_speedup.sce in several fresh Scilab sessions and prints, per
# case, the median over the sessions (in the format of
# ../median_over_processes.sh): the time per element of each call at 1, 2,
# 4, 8 threads and all the cores the process may use, and its speed-up over
# one thread of the same session.
#
# Usage: parallel_speedup.sh [build directory] [sessions]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
sessions=${2:-5}

export TULKVR6_BUILD_DIR="$build"
export TULKVR6_LOADER="$root/loader.sce"
i=0
while [ "$i" -lt "$sessions" ]; do
  scilab-cli -nwni -nb -noatomsautoload -quit -f "$here/parallel_speedup.sce" 2>/dev/null |
    awk 'NF == 3 && $2 ~ /^[0-9.]+$/'
  i=$((i + 1))
done | sort -k1,1 -k2,2g | awk -v runs=sessions -f "$here/../median_per_case.awk"
