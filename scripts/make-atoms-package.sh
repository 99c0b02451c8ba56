#!/usr/bin/env bash
# Makes an installable ATOMS package of the toolbox: builds what the package
# holds (the help jar included, which needs full Scilab and Xvfb), lays out
# the tree that `cmake --install` makes in a folder named after the toolbox,
# and packs it as the .tar.gz that Scilab's atomsInstall takes from a local
# file. Stops, packing nothing, when the help jar cannot be built: a package
# without it would leave `help` unable to show the toolbox.
#   bash scripts/make-atoms-package.sh [BUILD_DIR [OUTPUT_DIR]]
# BUILD_DIR (configured, e.g. by scripts/run-steam-table.sh) defaults to
# build/, OUTPUT_DIR to BUILD_DIR/atoms. Prints the package's path and the
# Scilab lines that install and load it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build}")
out=${2:-$build/atoms}
fail() { echo "make-atoms-package: $*" >&2; exit 1; }

[ -f "$build/CMakeCache.txt" ] ||
  fail "$build is not a configured build; build the toolbox first: bash scripts/run-steam-table.sh"
for program in scilab-adv-cli xvfb-run; do
  command -v "$program" > /dev/null ||
    fail "$program not found: the package's help jar is built in full Scilab under Xvfb;" \
         "install them (bash scripts/install-dependencies.sh, or apt-get install scilab scilab-doc xvfb xauth)"
done
# A build configured before full Scilab was installed has no help jar
# target until it is configured again.
if grep -Eq '^(SCILAB_ADV_CLI_PROGRAM|XVFB_RUN_PROGRAM):FILEPATH=.*NOTFOUND' "$build/CMakeCache.txt"; then
  cmake "$build" > /dev/null
fi
cmake --build "$build" -j "$(nproc)" --target tulkvr6_toolbox > /dev/null ||
  fail "building the toolbox in $build failed (run: cmake --build $build --target tulkvr6_toolbox)"

version=$(sed -n 's/^Version:[[:space:]]*//p' DESCRIPTION)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/tulkvr6" > /dev/null
for file in jar/scilab_en_US_help.jar lib/tulkvr6_scilab.so share/tulkvr6/functions.txt; do
  [ -s "$stage/tulkvr6/$file" ] || fail "the installed toolbox has no $file; no package written"
done
mkdir -p "$out"
package=$(realpath "$out")/tulkvr6_${version}.bin.x86_64.linux.tar.gz
tar -C "$stage" -czf "$package" tulkvr6

# In a Scilab string a double quote is written twice, and so is a single one.
scilab_path=$(printf '%s' "$package" | sed "s/\"/\"\"/g; s/'/''/g")
cat <<EOF
Wrote $package
In Scilab, these lines install it for you (no network needed) and load it:

    atomsSetConfig("offLine", "True");
    atomsInstall("$scilab_path", "user");
    atomsLoad("tulkvr6");
EOF
