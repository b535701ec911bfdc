#!/usr/bin/env bash
# Installs every system package the build, the tests and the program need on a
# fresh Debian 12 machine, then configures and builds. Safe to run again: when
# everything is already there it only rebuilds what changed.
# Usage: scripts/setup.sh [--packaging] [--no-build] [CMAKE_OPTION...]
#   --packaging  also the tools that build and check the Debian package
#   --no-build   install only
#   BUILD_DIR (default build) and BUILD_TYPE (default RelWithDebInfo) choose the build;
#   CMAKE_OPTIONs are used when that build is configured for the first time.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-dev
  libgtest-dev libgmock-dev
  nlohmann-json3-dev
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libxkbcommon-dev libfontconfig-dev
  qt6-qpa-plugins qt6-translations-l10n qt6-l10n-tools qt6-tools-dev python3
  fonts-wqy-microhei
  poppler-utils
  libyaml-cpp-dev
  xvfb xauth x11-apps
  emscripten chromium nodejs
  dbus-daemon at-spi2-core python3-pyatspi
)
# The page's browser tests take puppeteer-core and axe-core from npm; a Node.js that brings its
# own npm needs no Debian npm (which would conflict with it).
command -v npm >/dev/null || PACKAGES+=(npm)
# scripts/package.sh: CPack's DEB generator computes Depends with dpkg-shlibdeps (dpkg-dev),
# which needs file; the package is checked with lintian, desktop-file-validate, appstreamcli
# and man.
PACKAGING_PACKAGES=(dpkg-dev file lintian desktop-file-utils appstream man-db)
build=1
while [ $# -gt 0 ]; do
  case $1 in
    --packaging) PACKAGES+=("${PACKAGING_PACKAGES[@]}") ;;
    --no-build) build=0 ;;
    *) break ;;
  esac
  shift
done

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[ "$build" -eq 1 ] || exit 0
BUILD_DIR=${BUILD_DIR:-build}
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "$@" >/dev/null
fi
cmake --build "$BUILD_DIR" -- --quiet
