#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer on)
# and runs each of them, all at once, for the given number of seconds (default 60). Exits
# non-zero on any finding; the input that caused it is left in fuzz-build/findings/.
#   ./fuzz.sh          one minute each
#   ./fuzz.sh 1800     half an hour each
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)  # the targets change their working directory: every path given them is absolute
seconds=${1:-60}
targets=(team_file enemy_file map_file room_file match)

cmake -S . -B fuzz-build -DCMAKE_CXX_COMPILER=clang++ -DQM_FUZZ=ON -DQM_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build fuzz-build -j"$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null

export ALSOFT_DRIVERS=null
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p fuzz-build/findings
pids=()
for target in "${targets[@]}"; do
  work=$top/fuzz-build/corpus/$target
  mkdir -p "$work"
  "$top/fuzz-build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -close_fd_mask=3 \
    -artifact_prefix="$top/fuzz-build/findings/$target-" -print_final_stats=1 \
    "$work" "$top/tests/fuzz/corpus/$target" > fuzz-build/"$target".log 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    result=ok
  else
    result=FINDING
    status=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' fuzz-build/"${targets[$i]}".log | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]*' fuzz-build/"${targets[$i]}".log | tail -n 1 || true)
  echo "fuzz_${targets[$i]}: $result, ${runs:-?} runs, $cov"
  if [ "$result" != ok ]; then
    tail -n 40 fuzz-build/"${targets[$i]}".log
  fi
done
exit $status
