#!/usr/bin/env bash
# Builds the help browser's jar from the pages of help/en_US in full Scilab,
# headless:  build-help-jar.sh HELP_DIR WORK_DIR JAR
# The pages are copied into WORK_DIR first, so that the files Scilab's help
# builder writes beside them stay out of the source tree. Full Scilab under
# Xvfb now and then writes an empty jar when the machine is busy; a jar that
# holds no pages is built again, up to three times, and then fails the build.
set -euo pipefail
help_dir=$1
work=$2
jar=$3
here=$(cd "$(dirname "$0")" && pwd)
for attempt in 1 2 3; do
  rm -rf "$work"
  mkdir -p "$work/help" "$work/home"
  cp -r "$help_dir" "$work/help/en_US"
  HOME=$work/home TULKVR6_HELP_DIR=$work/help/en_US \
    bash "$here/full-scilab.sh" "$here/build-help-jar.sce" 300 || true
  built=$work/jar/scilab_en_US_help.jar
  # The pages make a jar of more than a megabyte; an empty one has 22 bytes.
  if [ -f "$built" ] && [ "$(stat -c %s "$built")" -gt 100000 ]; then
    mkdir -p "$(dirname "$jar")"
    cp "$built" "$jar"
    exit 0
  fi
  echo "build-help-jar: attempt $attempt wrote no usable jar" >&2
done
exit 1
