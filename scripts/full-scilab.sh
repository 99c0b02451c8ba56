#!/usr/bin/env bash
# Runs a Scilab script in full Scilab, headless:  full-scilab.sh SCRIPT [SECONDS]
# Full Scilab starts only with a display, hence Xvfb. It also, now and then,
# hangs in its own shut-down after the script has called exit (its Java and
# OpenGL threads wait on each other), so the script reports its exit status
# through the file named by TULKVR6_EXIT_FILE (scripts/full_scilab_exit.sci)
# before it exits, and this waits for that file rather than for Scilab: a
# Scilab still running a few seconds after it is ended. SECONDS (default
# 600) bounds the whole run; the exit status is the script's, 124 after the
# bound, 1 when Scilab ended without reporting one.
set -uo pipefail
script=$1
bound=${2:-600}
exit_file=$(mktemp)
rm -f "$exit_file"
trap 'rm -f "$exit_file"' EXIT
export TULKVR6_EXIT_FILE=$exit_file
setsid xvfb-run -a scilab-adv-cli -nb -noatomsautoload -f "$script" < /dev/null \
  2> >(grep -v '^Picked up _JAVA_OPTIONS' >&2) &
scilab=$!
end_all() { kill -TERM -- "-$scilab" 2>/dev/null; sleep 1; kill -KILL -- "-$scilab" 2>/dev/null; wait "$scilab" 2>/dev/null; }
for ((tick = 0; tick < bound * 5; tick++)); do
  if [ -s "$exit_file" ]; then
    for ((grace = 0; grace < 25; grace++)); do
      kill -0 "$scilab" 2>/dev/null || break
      sleep 0.2
    done
    end_all
    exit "$(cat "$exit_file")"
  fi
  if ! kill -0 "$scilab" 2>/dev/null; then
    wait "$scilab"
    status=$?
    [ -s "$exit_file" ] && exit "$(cat "$exit_file")"
    echo "full-scilab: $script ended without reporting its status ($status)" >&2
    exit 1
  fi
  sleep 0.2
done
echo "full-scilab: $script still running after $bound s; ended" >&2
end_all
exit 124
