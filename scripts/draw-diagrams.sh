#!/usr/bin/env bash
# Draws the T-s and h-s (Mollier) diagrams of water with the built toolbox,
# headless, blank and with a Rankine cycle on them, and writes them as PNG
# files (T-s 1500 x 1100 pixels, h-s 1200 x 1500):
#   bash scripts/draw-diagrams.sh [OUTPUT_DIR]
# OUTPUT_DIR defaults to build/diagrams. Needs full Scilab and Xvfb
# (scripts/install-dependencies.sh installs both) and the toolbox built in
# build/ (or in TULKVR6_BUILD_DIR). Prints the files' paths.
set -euo pipefail
cd "$(dirname "$0")/.."
export TULKVR6_BUILD_DIR=${TULKVR6_BUILD_DIR:-$(pwd)/build}
out=${1:-$TULKVR6_BUILD_DIR/diagrams}
for program in scilab-adv-cli xvfb-run; do
  if ! command -v "$program" > /dev/null; then
    echo "draw-diagrams: $program not found; install full Scilab and Xvfb (bash scripts/install-dependencies.sh)" >&2
    exit 1
  fi
done
mkdir -p "$out"
# Full Scilab writes its user files under $HOME; keep a run's own apart.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home TULKVR6_CHECKOUT=$(pwd) TULKVR6_DIAGRAM_DIR=$(realpath "$out") \
  bash scripts/full-scilab.sh scripts/draw-diagrams.sce 300
