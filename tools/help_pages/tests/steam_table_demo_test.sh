#!/usr/bin/env bash
# The steam table demonstration, run as scripts/run-steam-table.sh runs it,
# over the toolbox of this build: it must finish without error and print both
# tables. The rows checked are the saturation line at 100 °C, with the
# viscosity and conductivity of both phases, and superheated steam at 10 bar,
# to the digits that IF97 and the transport releases fix. Skipped (77) while the
# property library answers the functions it needs with "not built yet".
set -uo pipefail
source_dir=$1
output=$(bash "$source_dir/scripts/run-steam-table.sh" --no-build 2>&1)
status=$?
printf '%s\n' "$output"
if [ $status -eq 7 ]; then
  echo "skipped: the property library does not compute these functions yet"
  exit 77
fi
if [ $status -ne 0 ]; then
  echo "the steam table session failed ($status)"
  exit 1
fi
expect() {
  if ! grep -Eq "$1" <<<"$output"; then
    echo "missing from the steam table: $2"
    exit 1
  fi
}
expect '^ +100\.0 +1\.0141[0-9] +419\.[01][0-9] +2675\.[56][0-9] +1\.30[67][0-9] +7\.354[0-9] +281\.[56][0-9] +12\.23[0-9] +677\.2[0-9] +24\.5[67][0-9]$' \
  "the saturation row at 100 °C"
expect '^ +10 +3158\.[12] +3264\.[345] +3371\.[123] +3479\.[0-9] +3698\.[5-7]$' \
  "the superheated row at 10 bar"
expect '^ +1000 +1221\.5[0-9] +1\.3512[0-9] +1221\.9[0-9] +1\.354[0-9]{2}$' \
  "the combustion gas at 1000 °C, frozen (NASA polynomials, evaluated independently) and in equilibrium"
