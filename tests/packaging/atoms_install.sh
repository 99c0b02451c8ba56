#!/usr/bin/env bash
# Packs the toolbox as an ATOMS package and installs it as a user would,
# offline, into a fresh Scilab home, with the very lines the package script
# prints for that: a full Scilab session installs, loads and calls it and
# opens its help; a second session removes it and checks that nothing of it
# is left; neither may make Scilab take its configuration for corrupted.
#   atoms_install.sh BUILD_DIR WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scripts=$here/../../scripts
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/home"
printed=$(bash "$scripts/make-atoms-package.sh" "$build" "$work")
echo "$printed"
sed -n 's/^    //p' <<< "$printed" > "$work/install_lines.sce"
[ "$(wc -l < "$work/install_lines.sce")" -eq 3 ] ||
  { echo "FAILED: the package script printed no three install lines"; exit 1; }
# README.md shows the same lines, with a placeholder for the package's path.
package=$(sed -n 's/^Wrote //p' <<< "$printed")
version=$(sed -n 's/^Version:[[:space:]]*//p' "$here/../../DESCRIPTION")
while IFS= read -r line; do
  shown=${line//"$(dirname "$package")"//path/to}
  shown=${shown//"$version"/<version>}
  grep -qxF "      $shown" "$here/../../README.md" ||
    { echo "FAILED: README.md does not show the install line: $shown"; exit 1; }
done < "$work/install_lines.sce"
# Scilab keeps its user files (ATOMS installs among them) under $HOME/.Scilab.
# TULKVR6_BUILD_DIR would send the loader to the build instead of the package.
session() {
  local output status=0
  output=$(env -u TULKVR6_BUILD_DIR HOME="$work/home" TULKVR6_INSTALL_LINES="$work/install_lines.sce" \
    "$@" 2>&1) || status=$?
  echo "$output"
  [ "$status" -eq 0 ] || exit 1
  if grep -qi corrupted <<< "$output"; then
    echo "FAILED: Scilab took its configuration for corrupted"
    exit 1
  fi
}
session bash "$scripts/full-scilab.sh" "$here/atoms_install_and_call.sce" 250
session scilab-cli -nwni -nb -noatomsautoload -quit -f "$here/atoms_remove.sce"
