#!/usr/bin/env bash
# Builds the program and starts it with COM1 wired to a software radio that holds the demo
# configuration (src/resources/demo/sample.sin), so Read and Write work without hardware.
# The radio works on a copy in a temporary folder, so the demo never alters the repository,
# and it is stopped when the program ends.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/mr415dk-demo.XXXXXX")
sim_pid=""
cleanup() {
  if [ -n "$sim_pid" ]; then
    kill -TERM "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

cp src/resources/demo/sample.sin "$work/radio.sin"
build/bin/mr415dk-sim --load "$work/radio.sin" >"$work/sim.out" 2>"$work/sim.err" &
sim_pid=$!

# The radio's first line is the device path of its pseudo-terminal.
device=""
for _ in $(seq 200); do
  device=$(head -n 1 "$work/sim.out" 2>/dev/null || true)
  [ -n "$device" ] && break
  if ! kill -0 "$sim_pid" 2>/dev/null; then
    cat "$work/sim.err" >&2
    echo "run: the software radio did not start" >&2
    exit 1
  fi
  sleep 0.05
done
if [ -z "$device" ]; then
  echo "run: the software radio did not report its device" >&2
  exit 1
fi

export MR415DK_COM1="$device"
echo "run: COM1 is the software radio on $device, holding the demo configuration"
status=0
build/bin/mr415dk "$@" || status=$?
exit "$status"
