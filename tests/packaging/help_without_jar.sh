#!/usr/bin/env bash
# A toolbox whose jar/ folder is empty (as a package packed before the help
# jar was built had it) loads in full Scilab without registering a help
# chapter, says so, and `help` then leaves the user's Scilab configuration
# alone: a registered empty folder made Scilab take it for corrupted and
# delete it.
#   help_without_jar.sh BUILD_DIR WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/home" "$work/toolbox/jar"
ln -s "$build/lib" "$build/share" "$build/macros" "$work/toolbox/"
output=$(HOME=$work/home TULKVR6_BUILD_DIR=$work/toolbox \
  bash "$here/../../scripts/full-scilab.sh" "$here/help_without_jar.sce" 250 2>&1) || status=$?
echo "$output"
[ "${status:-0}" -eq 0 ] || exit 1
if grep -qi corrupted <<< "$output"; then
  echo "FAILED: Scilab took its configuration for corrupted"
  exit 1
fi
grep -q "no help jar in $work/toolbox/jar" <<< "$output" ||
  { echo "FAILED: loading did not say that the help jar is missing"; exit 1; }
