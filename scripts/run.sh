#!/usr/bin/env bash
# Builds the program and starts it with COM1 wired to a software radio that holds the demo
# configuration (src/resources/demo/sample.sin), so Read and Write work without hardware.
# COM2 is a second software radio that answers the program-mode request with 0x06, as the
# online tuning (Ctrl+T) needs. The radios work in a temporary folder, so the demo never
# alters the repository, and they are stopped when the program ends.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/mr415dk-demo.XXXXXX")
sim_pids=()
cleanup() {
  for pid in "${sim_pids[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# start_radio NAME ARGS...: starts a software radio and sets $device to its pseudo-terminal
# (the radio's first line of output).
start_radio() {
  local name=$1
  shift
  build/bin/mr415dk-sim "$@" >"$work/$name.out" 2>"$work/$name.err" &
  local pid=$!
  sim_pids+=("$pid")
  device=""
  for _ in $(seq 200); do
    device=$(head -n 1 "$work/$name.out" 2>/dev/null || true)
    [ -n "$device" ] && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      cat "$work/$name.err" >&2
      echo "run: the software radio did not start" >&2
      exit 1
    fi
    sleep 0.05
  done
  echo "run: the software radio did not report its device" >&2
  exit 1
}

cp src/resources/demo/sample.sin "$work/radio.sin"
start_radio com1 --load "$work/radio.sin"
export MR415DK_COM1="$device"
echo "run: COM1 is the software radio on $device, holding the demo configuration"
start_radio com2 --answer 06
export MR415DK_COM2="$device"
echo "run: COM2 is a software radio on $device that takes online tuning"
status=0
build/bin/mr415dk "$@" || status=$?
exit "$status"
