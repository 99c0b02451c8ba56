#!/usr/bin/env bash
# The diagram script writes its PNG files, the blank charts and the charts
# with a Rankine cycle, each an image of the size it draws and not a blank
# one.
#   draw_diagrams.sh OUTPUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$1
rm -rf "$out"
bash "$here/../../scripts/draw-diagrams.sh" "$out"
check() {
  local file=$out/$1 expected=$2
  [ -s "$file" ] || { echo "FAILED: $file missing or empty"; exit 1; }
  # A PNG file: its signature, then the IHDR chunk with width and height.
  signature=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || { echo "FAILED: $file is not a PNG file"; exit 1; }
  size=$(od -An -tu1 -j16 -N8 "$file" | awk '{print ($1*2^24+$2*2^16+$3*2^8+$4) "x" ($5*2^24+$6*2^16+$7*2^8+$8)}')
  [ "$size" = "$expected" ] || { echo "FAILED: $file is $size pixels, not $expected"; exit 1; }
  # A chart's dense lines and labels compress to well over 100 kB; an empty
  # figure of that size to a few kB.
  [ "$(stat -c %s "$file")" -gt 100000 ] || { echo "FAILED: $file holds hardly anything"; exit 1; }
  echo "$file: $size"
}
check water-ts-chart.png 1500x1100
check water-hs-chart.png 1200x1500
check rankine-cycle-ts-chart.png 1500x1100
check rankine-cycle-hs-chart.png 1200x1500
# The cycle adds its lines to the chart: its file differs from the blank one.
for kind in ts hs; do
  if cmp -s "$out/water-$kind-chart.png" "$out/rankine-cycle-$kind-chart.png"; then
    echo "FAILED: the Rankine cycle left the $kind chart unchanged"; exit 1
  fi
done
