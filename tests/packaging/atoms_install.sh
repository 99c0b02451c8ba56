#!/usr/bin/env bash
# Packs the built toolbox as an ATOMS package and installs it as a user
# would, offline, into a fresh Scilab home: one session installs, loads and
# calls it; a second removes it (a loaded toolbox is removed only at the next
# start) and checks that it is gone.
#   atoms_install.sh BUILD_DIR WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/home"
package=$(bash "$here/../../scripts/make-atoms-package.sh" "$build" "$work")
# Scilab keeps its user files (ATOMS installs among them) under $HOME/.Scilab.
# TULKVR6_BUILD_DIR would send the loader to the build instead of the package.
run() {
  env -u TULKVR6_BUILD_DIR HOME="$work/home" TULKVR6_PACKAGE="$package" \
    scilab-cli -nwni -nb -noatomsautoload -quit -f "$here/$1"
}
run atoms_install_and_call.sce
run atoms_remove.sce
