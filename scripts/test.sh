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

echo "== the page in headless Chromium (the core in WebAssembly, the demo radio, the software radio)"
scripts/web.sh --build-only
(cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
MR_PAGE_DIR=build-web/page MR_BIN_DIR=build/bin node --test web/tests/

echo "== core and end-to-end tests under ASan + UBSan"
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMR_SANITIZE=ON -DMR_WITH_GUI=OFF >/dev/null
fi
cmake --build build-asan -- --quiet
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE sweep

echo "== fuzzing: each harness for a minute on top of the seed corpus"
if command -v clang++ >/dev/null; then
  if [ ! -f build-fuzz/build.ninja ]; then
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DMR_WITH_GUI=OFF -DMR_SANITIZE=ON -DMR_FUZZ=ON >/dev/null
  fi
  cmake --build build-fuzz --target fuzz_all -- --quiet
  seconds=${FUZZ_SECONDS:-60}
  for harness in sin_loader text_parsers link; do
    if [ ! -x "build-fuzz/bin/fuzz_$harness" ]; then
      echo "fuzz: clang here cannot build libFuzzer harnesses; skipped"
      break
    fi
    # New inputs go into a scratch folder, the seeds in the tree stay as they are; an input
    # that breaks a harness is kept in build-fuzz/findings/.
    found=$(mktemp -d "${TMPDIR:-/tmp}/mr415dk-fuzz.XXXXXX")
    mkdir -p build-fuzz/findings
    echo "-- fuzz_$harness (${seconds} s)"
    status=0
    "build-fuzz/bin/fuzz_$harness" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix=build-fuzz/findings/ "$found" "fuzz/corpus/$harness" >"$found.log" 2>&1 || status=$?
    tail -n 4 "$found.log"
    [ "$status" -eq 0 ] || tail -n 60 "$found.log"
    rm -rf "$found" "$found.log"
    [ "$status" -eq 0 ] || exit "$status"
  done
else
  echo "fuzz: no clang++; skipped"
fi
