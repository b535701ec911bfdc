#!/usr/bin/env bash
# Builds the start-up benchmark and runs it on an Xvfb of its own (display :66 unless
# STARTUP_DISPLAY says otherwise), or on $DISPLAY when --here is given.
# Usage: bench/run_startup_bench.sh [BUILD_DIR] [--here] [--runs N]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  build=$1
  shift
fi
here=0
if [ "${1:-}" = --here ]; then
  here=1
  shift
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C "$build" startup_bench startup_main_window startup_bare_window >/dev/null
if [ "$here" -eq 0 ]; then
  display=${STARTUP_DISPLAY:-:66}
  Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.05
  done
  export DISPLAY=$display
fi
"$build/bin/startup_bench" "$@"
