#!/usr/bin/env bash
# Builds the page and the programs the page's benchmark needs and runs it.
# Usage: bench/run_web_bench.sh [--runs N]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --build-only
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
ninja -C build mr415dk-cli mr415dk-sim >/dev/null
(cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
MR_PAGE_DIR=build-web/page MR_BIN_DIR=build/bin node bench/web_bench.mjs "$@"
