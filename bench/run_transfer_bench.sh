#!/usr/bin/env bash
# Builds what the transfer benchmark needs and runs it.
# Usage: bench/run_transfer_bench.sh [BUILD_DIR] [--runs N]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  build=$1
  shift
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$build" transfer_bench mr415dk-cli mr415dk-sim >/dev/null
"$build/bin/transfer_bench" "$@"
