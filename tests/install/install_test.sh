#!/bin/sh
# Installs the build into a temporary prefix and checks that every game lands where the
# desktop conventions put it, with entries and metadata that the validators accept.
#   install_test.sh BUILD_DIR PROGRAM=ID...
set -eu
build=$1
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/brenk-games-start" ] || fail "no bin/brenk-games-start"
[ -f "$prefix/share/doc/brenk-games/LICENSE" ] || fail "no licence"
for entry in "$@"; do
    program=${entry%%=*}
    id=${entry#*=}
    [ -x "$prefix/bin/$program" ] || fail "no program bin/$program"
    desktop=$prefix/share/applications/$id.desktop
    metainfo=$prefix/share/metainfo/$id.metainfo.xml
    [ -f "$desktop" ] || fail "no desktop entry $id.desktop"
    [ -f "$metainfo" ] || fail "no metadata $id.metainfo.xml"
    desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $id.desktop"
    appstreamcli validate --no-net --no-color "$metainfo" >/dev/null ||
        fail "appstreamcli refuses $id.metainfo.xml"
    grep -q "^Exec=brenk-games-start $id $program\$" "$desktop" || fail "$id: Exec line"
    grep -q "^Icon=$id\$" "$desktop" || fail "$id: Icon line"
    for size in 16 24 32 48 64 128 256; do
        icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
        [ -f "$icon" ] || fail "no icon ${size}x${size}/apps/$id.png"
        # A PNG's width and height stand at bytes 17 to 24 of its header.
        dims=$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')
        [ "$dims" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "$id: icon of ${size} is $dims"
    done
done
count=$(ls "$prefix/share/applications" | wc -l)
[ "$count" -eq $# ] || fail "$count desktop entries for $# games"

# The start script makes the data folder and starts the game inside it.
home=$prefix/home
mkdir -p "$home"
out=$(HOME=$home XDG_DATA_HOME= "$prefix/bin/brenk-games-start" org.example.Test pwd)
[ "$out" = "$home/.local/share/org.example.Test" ] || fail "start script ran in $out"
out=$(HOME=$home XDG_DATA_HOME=$prefix/data "$prefix/bin/brenk-games-start" org.example.Test pwd)
[ "$out" = "$prefix/data/org.example.Test" ] || fail "start script ignored XDG_DATA_HOME: $out"
if HOME=$home "$prefix/bin/brenk-games-start" ../escape pwd 2>/dev/null; then
    fail "start script took an id with a path in it"
fi
echo "installed $# games"
