#!/usr/bin/env bash
# Checks a built package: lintian without errors, the desktop entry and the AppStream
# description valid, the manual pages rendered without warnings, and the programs running
# from the package's contents unpacked into a scratch root.
# Usage: scripts/check-package.sh build-package/mr415dk_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:?usage: scripts/check-package.sh PACKAGE.deb}
version=$(dpkg-deb -f "$deb" Version)

root=$(mktemp -d "${TMPDIR:-/tmp}/mr415dk-package.XXXXXX")
trap 'rm -rf "$root"' EXIT
fail() {
  echo "check-package: $*" >&2
  exit 1
}

echo "-- lintian"
# Errors fail the check; the warnings kept are explained in the README's Install section.
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

dpkg-deb -x "$deb" "$root"

echo "-- desktop entry and AppStream description"
for entry in "$root"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
  grep -q '^Exec=mr415dk /p %f$' "$entry" || fail "$entry has no print action"
  grep -q '^Exec=mr415dk /pt %f$' "$entry" || fail "$entry has no print-to action"
done
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "AppStream description not valid"

echo "-- manual pages"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

echo "-- shell completion"
bash -n "$root/usr/share/bash-completion/completions/mr415dk-cli" || fail "bash completion does not parse"

echo "-- programs from the unpacked package"
cli="$root/usr/bin/mr415dk-cli"
[ "$("$cli" --version)" = "mr415dk-cli $version" ] || fail "mr415dk-cli --version does not say $version"
[ "$("$root/usr/bin/mr415dk" --version)" = "mr415dk $version" ] || fail "mr415dk --version does not say $version"
"$cli" show "$root/usr/share/mr415dk/demo/sample.sin" >"$root/show.txt" || fail "mr415dk-cli show of the demo failed"
grep -q . "$root/show.txt" || fail "mr415dk-cli show printed nothing"
[ -f "$root/usr/share/mr415dk/help/index.html" ] || fail "the help pages are not in the package"
echo "package checked: $deb"
