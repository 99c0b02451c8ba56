#!/usr/bin/env bash
# The diagram script writes its two PNG files, each a non-empty image of the
# size it draws (900 x 700 pixels).
#   draw_diagrams.sh OUTPUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$1
rm -rf "$out"
bash "$here/../../scripts/draw-diagrams.sh" "$out"
for name in water-ts-diagram.png water-hs-diagram.png; do
  file=$out/$name
  [ -s "$file" ] || { echo "FAILED: $file missing or empty"; exit 1; }
  # A PNG file: its signature, then the IHDR chunk with width and height.
  signature=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || { echo "FAILED: $file is not a PNG file"; exit 1; }
  size=$(od -An -tu1 -j16 -N8 "$file" | awk '{print ($1*2^24+$2*2^16+$3*2^8+$4) "x" ($5*2^24+$6*2^16+$7*2^8+$8)}')
  [ "$size" = 900x700 ] || { echo "FAILED: $file is $size pixels, not 900x700"; exit 1; }
  [ "$(stat -c %s "$file")" -gt 10000 ] || { echo "FAILED: $file holds hardly anything"; exit 1; }
  echo "$file: $size"
done
