#!/usr/bin/env bash
# Builds the Debian package build-package/mr415dk_<version>_<arch>.deb with CPack, from a
# Release build of the three programs (tests, benchmarks and fuzzers left out). With
# --check it then checks the package as CI does (scripts/check-package.sh).
# Install it with: apt install ./build-package/mr415dk_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = --check ]; then
  check=1
fi

scripts/setup.sh --packaging --no-build
# The web page, installed under /usr/share/mr415dk/web (the build scripts/test.sh made is reused).
scripts/web.sh --build-only
# Debian's usual optimisation and hardening (stack protector, fortified functions, read-only
# relocations).
BUILD_DIR=build-package BUILD_TYPE=Release scripts/setup.sh --packaging -DMR_WITH_TESTS=OFF \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build-package -DMR_WEB_PAGE_DIR="$PWD/build-web/page" >/dev/null
rm -f build-package/mr415dk_*.deb
(cd build-package && cpack -G DEB >cpack.log 2>&1) || {
  cat build-package/cpack.log >&2
  exit 1
}
deb=$(ls build-package/mr415dk_*.deb)
echo "package: $deb"
if [ "$check" -eq 1 ]; then
  scripts/check-package.sh "$deb"
fi
