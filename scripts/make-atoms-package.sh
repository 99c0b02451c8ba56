#!/usr/bin/env bash
# Makes an installable ATOMS package of a built toolbox: the tree that
# `cmake --install` lays out, in a folder named after the toolbox, packed as
# the .tar.gz that Scilab's atomsInstall takes from a local file.
#   bash scripts/make-atoms-package.sh [BUILD_DIR [OUTPUT_DIR]]
# BUILD_DIR defaults to build/, OUTPUT_DIR to BUILD_DIR/atoms. Prints the
# package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=${2:-$build/atoms}
version=$(sed -n 's/^Version:[[:space:]]*//p' DESCRIPTION)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/tulkvr6" > /dev/null
mkdir -p "$out"
package=$(realpath "$out")/tulkvr6_${version}.bin.x86_64.linux.tar.gz
tar -C "$stage" -czf "$package" tulkvr6
echo "$package"
