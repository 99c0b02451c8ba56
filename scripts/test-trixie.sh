#!/usr/bin/env bash
# Builds the toolbox and runs every test (the C++ tests, the Scilab-level
# tests in scilab-cli and in full Scilab under Xvfb) on Debian 13 (trixie):
# its GCC and its Scilab, in a Debian 13 root that debootstrap makes from the
# Debian mirror this machine uses, with the packages that
# scripts/install-dependencies.sh --developer installs there. Needs root;
# scripts/test-all.sh runs it.
#   test-trixie.sh
# The build lands in build-trixie/. The root is made once and kept, unchanged
# by the runs, in TULKVR6_CACHE_DIR (default /var/cache/tulkvr6) under a name
# made of the mirror and the install script: a change of either makes a new
# one, and the roots of other names go. Delete the folder to take newer
# Debian packages. TULKVR6_JOBS (default: every core) bounds the build's and
# ctest's jobs; TULKVR6_DEBIAN_MIRROR overrides the mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=$source_dir/build-trixie
suite=trixie
jobs=${TULKVR6_JOBS:-$(nproc)}
cache=${TULKVR6_CACHE_DIR:-/var/cache/tulkvr6}

[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (debootstrap, chroot, mounts)" >&2; exit 2; }
command -v debootstrap > /dev/null ||
  { echo "$0: debootstrap not found; bash scripts/install-dependencies.sh --developer" >&2; exit 2; }

# The mirror of this machine's own Debian release, as apt is set up here.
host_mirror() {
  local release
  release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  apt-get indextargets --no-release-info --format '$(RELEASE) $(REPO_URI)' 'Identifier: Packages' |
    awk -v release="$release" '$1 == release {print $2; exit}'
}
mirror=${TULKVR6_DEBIAN_MIRROR:-$(host_mirror)}
[ -n "$mirror" ] ||
  { echo "$0: no Debian mirror found in apt's sources; set TULKVR6_DEBIAN_MIRROR" >&2; exit 2; }

# What the new root gets: the project's packages, and the locales that
# Scilab's test_run needs, which sets LC_MESSAGES=en_US for the sessions it
# starts (where that locale is missing, Debian 13's scilab launcher, through
# perl, writes warnings to standard error, which test_run counts a failure).
root_setup='bash /root/install-dependencies.sh --developer && rm /root/install-dependencies.sh &&
  apt-get install -y -qq --no-install-recommends locales &&
  printf "en_US ISO-8859-1\nen_US.UTF-8 UTF-8\n" > /etc/locale.gen && locale-gen && apt-get clean'
key=$({ echo "$suite $mirror $root_setup"; cat scripts/install-dependencies.sh; } | sha256sum | cut -c1-16)
root=$cache/$suite-$key
mkdir -p "$cache"
# Held shared while a root is in use, exclusive while one is made or removed.
exec 9> "$cache/$suite.lock"
flock -s 9
if [ ! -d "$root" ]; then
  flock -x 9
  if [ ! -d "$root" ]; then
    started=$SECONDS
    for old in "$cache/$suite"-*/; do
      [ ! -d "$old" ] || rm -rf --one-file-system "$old"
    done
    draft=$root.draft
    echo "Making the Debian $suite root $root from $mirror"
    debootstrap --variant=minbase "$suite" "$draft" "$mirror" > "$cache/$suite-debootstrap.log" 2>&1 ||
      { tail -20 "$cache/$suite-debootstrap.log" >&2; exit 1; }
    cp /etc/resolv.conf "$draft/etc/resolv.conf"
    cp scripts/install-dependencies.sh "$draft/root/"
    bash scripts/debian-root.sh "$draft" -- bash -c "$root_setup"
    mv "$draft" "$root"
    echo "Made the root in $((SECONDS - started)) s"
  fi
  flock -s 9
fi

# A build tree made in another root starts again.
if [ "$(cat "$build/.debian-root" 2>/dev/null)" != "$key" ]; then
  rm -rf "$build"
  mkdir -p "$build"
  echo "$key" > "$build/.debian-root"
fi
status=0
bash scripts/debian-root.sh --overlay --offline "$root" "$source_dir" -- bash -c '
  set -euo pipefail
  source=$1 build=$2 jobs=$3
  g++ --version | head -1
  dpkg-query -W -f="Scilab \${Version}\n" scilab-cli
  cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTULKVR6_BUILD_TESTS=ON \
        -DTULKVR6_BUILD_BENCHMARKS=ON -DTULKVR6_WARNINGS_AS_ERRORS=ON
  cmake --build "$build" -j "$jobs"
  ctest --test-dir "$build" --no-tests=error --output-on-failure -j "$jobs"' \
  _ "$source_dir" "$build" "$jobs" || status=$?
# The build tree belongs to whoever owns the checkout, not to root.
chown -R "$(stat -c %u:%g "$source_dir")" "$build"
exit $status
