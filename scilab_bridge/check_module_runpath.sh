#!/usr/bin/env bash
# Checks that the toolbox module finds the property library beside itself,
# wherever it lies, and never in the build it came from: a copy of the module
# alone finds none, a copy with the library beside it finds that one.
# Besides $ORIGIN, only Scilab's own library folder may be on the run path.
#   check_module_runpath.sh MODULE SCILAB_LIBRARY_DIR
set -euo pipefail
module=$(realpath "$1")
scilab_library_dir=$2
library=$(dirname "$module")/libTULKVR6.so
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
status=0
fail() { echo "$module: $*"; status=1; }

resolved() { ldd "$1" | awk '$1 == "libTULKVR6.so" {print $3}'; }

cp "$module" "$copy/"
found=$(resolved "$copy/$(basename "$module")")
[ "$found" = "not" ] || fail "a copy without the library beside it binds $found"

cp "$library" "$copy/"
found=$(resolved "$copy/$(basename "$module")")
[ "$found" = "$copy/libTULKVR6.so" ] || fail "a copy with the library beside it binds $found"

for dir in $(readelf -d "$module" "$library" | sed -n 's/.*R.*PATH.*\[\(.*\)\]/\1/p' | tr ':' ' '); do
  case $dir in
    '$ORIGIN'*|"$scilab_library_dir") ;;
    *) fail "has the run path entry $dir" ;;
  esac
done
exit $status
