#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build, the tests and the
# Scilab toolbox need. Safe to run again: apt-get skips what is there.
set -euo pipefail
packages=(
  cmake g++ clang make
  # libFuzzer, for the fuzz test of the gas specification parser
  libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  scilab-cli scilab-include
  # Full Scilab, run headless under Xvfb: the help jar for its help browser,
  # test_run in full Scilab, the diagrams exported to PNG.
  scilab xvfb xauth
  libxml2-utils binutils
  # benchmarks/compare_suites.sh reads Google Benchmark's JSON output with it
  jq
)
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
