#!/usr/bin/env bash
# Where full Scilab is missing, the package script cannot build the help jar:
# it stops with a message that says what to install, and writes no package.
#   package_without_full_scilab.sh BUILD_DIR WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/bin" "$work/atoms"
# Every program of the PATH but full Scilab's.
IFS=: read -ra folders <<< "$PATH"
for folder in "${folders[@]}"; do
  for program in "$folder"/*; do
    [ -e "$program" ] || continue
    name=$(basename "$program")
    [ "$name" = scilab-adv-cli ] || [ -e "$work/bin/$name" ] || ln -s "$program" "$work/bin/$name"
  done
done
status=0
message=$(PATH=$work/bin bash "$here/../../scripts/make-atoms-package.sh" "$build" "$work/atoms" 2>&1) || status=$?
echo "$message"
[ "$status" -ne 0 ] || { echo "FAILED: the package script went on without full Scilab"; exit 1; }
grep -q "scilab-adv-cli not found.*install" <<< "$message" ||
  { echo "FAILED: the message does not say what is missing"; exit 1; }
[ -z "$(ls -A "$work/atoms")" ] || { echo "FAILED: a package was written"; exit 1; }
