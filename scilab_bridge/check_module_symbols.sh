#!/usr/bin/env bash
# Checks how the toolbox module binds. It must export nothing but addinter's
# entry; take Scierror from Scilab; keep every other host symbol inside, above
# all sci_gateway, which Scilab 6 exports too with another signature; and take
# the property library's export table from libTULKVR6.so found beside it.
set -euo pipefail
module=$1
status=0
fail() { echo "$module: $*"; status=1; }

exported=$(nm -D --defined-only "$module" | awk '{print $NF}')
[ "$exported" = tulkvr6_scilab_entry ] || fail "exports $(echo $exported), expected only tulkvr6_scilab_entry"

undefined=$(nm -D --undefined-only "$module" | awk '{print $NF}' | sed 's/@.*//')
for symbol in Scierror TULKVR6_EXPORTS; do
  grep -qx "$symbol" <<<"$undefined" || fail "does not take $symbol from outside"
done
for symbol in sci_gateway checkrhs_ checklhs_ getrhsvar_ createvar_ MyHeapAlloc stack_ intersci_ com_ pvApiCtx; do
  if grep -qx "$symbol" <<<"$undefined"; then fail "leaves $symbol to Scilab"; fi
done

dynamic=$(readelf -d "$module")
grep -q 'NEEDED.*\[libTULKVR6.so\]' <<<"$dynamic" || fail "does not need libTULKVR6.so"
grep -q 'RUNPATH.*\$ORIGIN' <<<"$dynamic" || fail "has no \$ORIGIN run path"
exit $status
