#!/usr/bin/env bash
# Sets up the machine, builds the game twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")"
bash ./setup.sh
jobs=$(nproc)
export ALSOFT_DRIVERS=null
# A test that fails is run once more before the run counts as failed: the window tests drive
# real processes on their own X servers, and one of them once failed on a heavily loaded
# machine in a way that never came back. A fault that stays fails both times.

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure --repeat until-pass:2

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j"$jobs" --output-on-failure --repeat until-pass:2

# Each fuzz target for one minute; any finding fails the run.
bash ./fuzz.sh 60
