#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the C++ tests and the
# Scilab-level tests in a Release build (build/), then the C++ tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/),
# once more built with Clang (build-clang/, with the fuzz test of the gas
# specification parser), and the tests labelled
# "threads" under ThreadSanitizer (build-tsan/), and last everything again
# on Debian 13, with its GCC and Scilab 2024.1, in a Debian 13 root
# (build-trixie/, scripts/test-trixie.sh). Tests, benchmarks and warnings as
# errors are on here; a plain build has them off. TULKVR6_JOBS (default:
# every core) bounds the jobs of the builds and of ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh --developer

jobs=${TULKVR6_JOBS:-$(nproc)}
project_options=(-DTULKVR6_BUILD_TESTS=ON -DTULKVR6_BUILD_BENCHMARKS=ON -DTULKVR6_WARNINGS_AS_ERRORS=ON)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${project_options[@]}"
cmake --build build -j "$jobs"
ctest --test-dir build --no-tests=error --output-on-failure -j "$jobs"

# Scilab loads no sanitizer runtime, so the Scilab-level tests run only above.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTULKVR6_SANITIZE=ON \
      -DTULKVR6_SCILAB_BRIDGE=OFF "${project_options[@]}"
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --no-tests=error --output-on-failure -j "$jobs" -LE scilab

# The same C++ tests built with Clang, whose warnings differ from GCC's, and
# the fuzz target of the gas specification parser (libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer, 30 s).
cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DTULKVR6_SCILAB_BRIDGE=OFF -DTULKVR6_FUZZ=ON "${project_options[@]}"
cmake --build build-clang -j "$jobs"
ctest --test-dir build-clang --no-tests=error --output-on-failure -j "$jobs" -LE scilab

# Only the thread tests need ThreadSanitizer; the other tests are not built
# there, and their placeholders carry no label.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULKVR6_SANITIZE_THREAD=ON \
      -DTULKVR6_SCILAB_BRIDGE=OFF "${project_options[@]}"
cmake --build build-tsan -j "$jobs" --target property_threads_test gases_test gateway_threads_test
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir build-tsan --no-tests=error --output-on-failure -j "$jobs" -L threads

# The Debian 13 root needs root: debootstrap, chroot and mounts.
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" env TULKVR6_JOBS="$jobs" bash scripts/test-trixie.sh
