#!/usr/bin/env bash
# Runs COMMAND as root in the Debian root ROOT (chroot), with /proc, /dev and
# an empty /tmp and /dev/shm mounted, and the folder DIR (absolute), when given, bound at
# the same path inside. Needs root.
#   debian-root.sh [--overlay] [--offline] ROOT [DIR] -- COMMAND [ARG...]
# --overlay leaves ROOT as it is: what COMMAND writes there goes to a layer
# that is thrown away afterwards (DIR is written through). --offline runs
# COMMAND without a network.
# COMMAND runs in a mount and PID namespace of its own: when it ends, however
# it ends, every mount is undone and every process it left running is killed,
# so nothing of it stays on the host but what it wrote into DIR.
set -euo pipefail

if [ "${1:-}" = --inside ]; then
  # In the namespaces: mount, run, unmount.
  shift
  overlay=$1 layer=$2 root=$3 dir=$4
  shift 4
  mounted=()
  undo() {
    local i
    # As the namespace's first process, this signals only the processes in
    # it: whatever COMMAND left running would keep the mounts busy.
    [ $$ -ne 1 ] || kill -KILL -1 2> /dev/null || true
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
      umount -R "${mounted[i]}" 2> /dev/null || umount -R -l "${mounted[i]}"
    done
  }
  trap undo EXIT
  mount_at() { mount "$@"; mounted+=("${!#}"); }
  if [ "$overlay" = 1 ]; then
    mkdir -p "$layer/upper" "$layer/work" "$layer/merged"
    mount_at -t overlay overlay -o "lowerdir=$root,upperdir=$layer/upper,workdir=$layer/work" "$layer/merged"
    root=$layer/merged
  fi
  mount_at -t proc proc "$root/proc"
  mount_at --rbind /dev "$root/dev"
  # Shared memory of its own: what COMMAND leaves there goes with it.
  mount_at -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
  mount_at -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  if [ -n "$dir" ]; then
    mkdir -p "$root$dir"
    mount_at --bind "$dir" "$root$dir"
  fi
  status=0
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive "$@" < /dev/null || status=$?
  exit $status
fi

usage() { echo "usage: $0 [--overlay] [--offline] ROOT [DIR] -- COMMAND [ARG...]" >&2; exit 2; }
overlay=0
namespaces=(--mount --pid)
while :; do
  case "${1:-}" in
    --overlay) overlay=1; shift ;;
    --offline) namespaces+=(--net); shift ;;
    *) break ;;
  esac
done
[ $# -ge 3 ] || usage
root=$(realpath "$1")
shift
dir=
if [ "$1" != -- ]; then dir=$(realpath "$1"); shift; fi
[ "${1:-}" = -- ] || usage
shift
[ $# -ge 1 ] || usage
[ -x "$root/usr/bin/env" ] || { echo "$0: $root is no Debian root" >&2; exit 2; }

layer=
if [ "$overlay" = 1 ]; then
  layer=$(mktemp -d)
  # Only after the namespace is gone, and never across into another file system.
  trap 'rm -rf --one-file-system "$layer"' EXIT
fi
unshare "${namespaces[@]}" --fork --kill-child --propagation private \
  bash "$0" --inside "$overlay" "$layer" "$root" "$dir" "$@" &
child=$!
# Stopped from outside, unshare takes everything in the namespace with it.
trap 'kill -TERM "$child" 2> /dev/null' INT TERM HUP
status=0
wait "$child" || status=$?
while kill -0 "$child" 2> /dev/null; do
  status=0
  wait "$child" || status=$?
done
exit $status
