#!/usr/bin/env bash
# Builds the page (the program's core and the demo radio in WebAssembly, with the page's files)
# and serves it on 127.0.0.1, a secure context as Web Serial needs; prints the address.
# Usage: scripts/web.sh [--build-only] [PORT]
#   WEB_BUILD_DIR (default build-web) is the build; the page is WEB_BUILD_DIR/page.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
if [ "${1:-}" = --build-only ]; then
  build_only=1
  shift
fi
WEB_BUILD_DIR=${WEB_BUILD_DIR:-build-web}
# Debian's emscripten runs its JavaScript tools with the node modules Debian installs there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
if ! command -v emcmake >/dev/null; then
  echo "web: emscripten is missing (scripts/setup.sh installs it)" >&2
  exit 1
fi
if [ ! -f "$WEB_BUILD_DIR/build.ninja" ]; then
  emcmake cmake -S . -B "$WEB_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$WEB_BUILD_DIR" -- --quiet
[ "$build_only" -eq 0 ] || exit 0

port=${1:-8415}
echo "web: the page is at http://127.0.0.1:$port/ (Chrome, Edge or Opera reach the cable; Ctrl+C stops)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$WEB_BUILD_DIR/page" "$port"
