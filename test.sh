#!/usr/bin/env bash
# Sets up the machine, builds the game twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer), both with warnings as errors, and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")"
bash ./setup.sh
jobs=$(nproc)
export ALSOFT_DRIVERS=null

# Runs the tests of one build: every test once, except those labelled "display", which start
# their own X server and drive real processes on it; a failed one of those is run once more
# before the run counts as failed. Nothing else is retried: a test such as the golden match
# exists to catch a result that only sometimes comes out the same.
run_tests() {
  ctest --test-dir "$1" -j"$jobs" --output-on-failure -LE display
  ctest --test-dir "$1" -j"$jobs" --output-on-failure -L display --repeat until-pass:2
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
run_tests build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_BENCH=OFF -DQM_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests build-asan

# Each fuzz target for one minute; any finding fails the run.
bash ./fuzz.sh 60
