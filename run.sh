#!/usr/bin/env bash
# Sets up the machine, builds the game and starts the default match (arguments are passed on,
# for instance: ./run.sh -D 2 default.quf).
set -euo pipefail
cd "$(dirname "$0")"
bash ./setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
cd build/game
if [ $# -eq 0 ]; then
  set -- default.quf
fi
exec ../quillmarsh "$@"
