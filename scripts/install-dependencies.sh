#!/usr/bin/env bash
# Installs, from Debian's packages, what building and using the toolbox
# needs; with --developer also what its tests, fuzzing and benchmarks need
# (scripts/test-all.sh asks for that). Safe to run again: packages already
# installed are left alone. Debian 12 (bookworm) and 13 (trixie).
#   install-dependencies.sh [--developer]
set -euo pipefail
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case $release in
  bookworm) release_packages=() clang_runtime=libclang-rt-14-dev ;;
  # scilab-cli starts through dpkg-architecture, which it does not depend on.
  trixie) release_packages=(dpkg-dev) clang_runtime=libclang-rt-19-dev ;;
  *) echo "$0: Debian 12 (bookworm) or 13 (trixie) expected, not '$release'" >&2; exit 2 ;;
esac
packages=(
  cmake g++ make
  scilab-cli scilab-include "${release_packages[@]}"
  # Full Scilab, run headless under Xvfb to build the help browser's jar,
  # and Scilab's own documentation, without which `help` opens no page at
  # all, the toolbox's included.
  scilab scilab-doc xvfb xauth
)
case "${1:-}" in
  "") ;;
  --developer)
    packages+=(
      clang libgtest-dev libgmock-dev libbenchmark-dev
      # libFuzzer, for the fuzz test of the gas specification parser
      "$clang_runtime"
      # xmllint checks the help pages against Scilab's schema; nm and
      # readelf check the Scilab module's symbols
      libxml2-utils binutils
      # benchmarks/compare_suites.sh reads Google Benchmark's JSON output with it
      jq
      # scripts/test-trixie.sh makes its Debian 13 root with it
      debootstrap
      # the independent reference that tools/reference_values asks, as a
      # black box, for the values in tests/data/reference-values.csv
      python3-iapws
    ) ;;
  *) echo "usage: $0 [--developer]" >&2; exit 2 ;;
esac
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
