#!/bin/sh
# Builds the Debian package of the build and checks its files and its dependencies.
#   package_test.sh BUILD_DIR PROGRAM=ID...
set -eu
build=$1
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && cpack -G DEB -B "$out" >/dev/null) || fail "cpack"
deb=$(ls "$out"/brenk-games_*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for entry in "$@"; do
    program=${entry%%=*}
    id=${entry#*=}
    for f in ./usr/bin/$program ./usr/share/applications/$id.desktop \
        ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/$id.png; do
        echo "$files" | grep -qx "$f" || fail "$deb lacks $f"
    done
done
echo "$files" | grep -qx ./usr/bin/brenk-games-start || fail "no start script"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
    echo "$depends" | grep -q "$dep" || fail "Depends lacks $dep: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "@PROJECT_VERSION@" ] || fail "version"
echo "package $(basename "$deb") holds $# games"
