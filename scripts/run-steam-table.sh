#!/usr/bin/env bash
# On a fresh Debian 12 or 13 machine: installs what the toolbox needs, builds it in
# build/ (or in TULKVR6_BUILD_DIR, which loader.sce reads as well), and prints
# a small steam table and a combustion-gas table from a Scilab session that
# loads the toolbox the way a user does (exec loader.sce). Exits non-zero
# when any step, the Scilab session included, fails; 7 when a function the
# tables need answers "not available" (the library's error code 7). With
# --no-build it only runs the session over a toolbox already built.
set -euo pipefail
cd "$(dirname "$0")/.."
export TULKVR6_BUILD_DIR=${TULKVR6_BUILD_DIR:-$(pwd)/build}

if [ "${1:-}" != "--no-build" ]; then
  bash scripts/install-dependencies.sh
  # Only what loader.sce loads: no tests, no benchmarks, whatever else a
  # build directory used before has turned on.
  cmake -S . -B "$TULKVR6_BUILD_DIR" -DTULKVR6_SCILAB_BRIDGE=ON
  cmake --build "$TULKVR6_BUILD_DIR" -j "$(nproc)" --target tulkvr6_toolbox
fi

# scilab-cli exits 0 after an error in a script run with -quit, so the
# session reports its own failure. The checkout is handed over in the
# environment rather than pasted into Scilab code, whatever its path holds.
session=$(mktemp --suffix=.sce)
trap 'rm -f "$session"' EXIT
cat > "$session" <<'SCILAB'
try
    checkout = getenv("TULKVR6_CHECKOUT");
    exec(checkout + "/loader.sce", -1);
    exec(checkout + "/demos/steam_table.dem.sce", -1);
    exec(checkout + "/demos/combustion_gas.dem.sce", -1);
catch
    mprintf("%s\n", lasterror());
    status = 1;
    if exists("kvrGETLASTERROR") then
        if kvrGETLASTERROR() == 7 then
            status = 7;
        end
    end
    exit(status);
end
exit(0);
SCILAB
# No ATOMS module is loaded, so that an installed copy of the toolbox never
# stands in for this checkout's.
TULKVR6_CHECKOUT=$(pwd) scilab-cli -nwni -nb -noatomsautoload -quit -f "$session"
