#!/usr/bin/env bash
# Runs every test: installs and builds first, then the whole suite in the plain build,
# then the core and end-to-end tests again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== tests (plain build)"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== core and end-to-end tests under ASan + UBSan"
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMR_SANITIZE=ON -DMR_WITH_GUI=OFF >/dev/null
fi
cmake --build build-asan -- --quiet
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE sweep
