#!/usr/bin/env bash
# check_debian_package.sh BUILD_FOLDER
# Makes the Debian package of the build with cpack, lists it with dpkg-deb
# and checks that it holds both programs, their manual pages, the launcher,
# the catalogue entry, every icon and the licence, and that it depends on the shared
# libraries the programs use. Exits 77 (skipped) without the Debian tools.
set -euo pipefail
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || exit 77
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
package=$(echo "$work"/*.deb)
dpkg-deb --contents "$package" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"

missing=0
expect() {
  grep -qx "$1" "$work/contents" || { echo "not in the package: $1"; missing=1; }
}
expect /usr/bin/greyport
expect /usr/bin/greyport-cli
expect /usr/share/man/man1/greyport.1.gz
expect /usr/share/man/man1/greyport-cli.1.gz
expect /usr/share/applications/org.greyport.greyport.desktop
expect /usr/share/metainfo/org.greyport.greyport.metainfo.xml
expect /usr/share/mime/packages/greyport.xml
expect /usr/share/icons/hicolor/scalable/apps/greyport.svg
expect /usr/share/doc/greyport/copyright
for size in 16 24 32 48 64 128 256; do
  expect "/usr/share/icons/hicolor/${size}x${size}/apps/greyport.png"
done

depends=$(dpkg-deb --field "$package" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libspng0 libwebp7; do
  echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//' | grep -qx "$library" ||
    { echo "no dependency on $library"; missing=1; }
done
exit $missing
