#!/bin/sh
# Checks installing and packaging from outside, as a player's system would see them.
#   install_test.sh install|package BUILD_DIR PROGRAM=ID...
# install: installs the build into a temporary prefix and checks that every game lands where
#   the desktop conventions put it, with entries and metadata that the validators accept.
# package: builds the Debian package and checks its files, version and dependencies, and that
#   lintian finds no error and no warning in it.
# tools: packaging on a system without the tools that find the programs' libraries stops, and
#   says which Debian package to install.
set -eu
mode=$1
build=$2
shift 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Lintian leaves files behind in the temporary folder: they go with ours.
export TMPDIR="$tmp"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

install_check() {
    cmake --install "$build" --prefix "$tmp" >/dev/null
    [ -x "$tmp/bin/brenk-games-start" ] || fail "no bin/brenk-games-start"
    [ -f "$tmp/share/doc/brenk-games/copyright" ] || fail "no copyright file"
    # Every language but German comes from its catalogue; the pseudo-catalogue of the tests
    # stays in the build.
    [ -f "$tmp/share/brenk-games/translations/brenk-games_en.qm" ] || fail "no English catalogue"
    [ ! -e "$tmp/share/brenk-games/translations/brenk-games_qps.qm" ] ||
        fail "the pseudo-catalogue is installed"
    [ -f "$tmp/share/man/man6/brenk-games-start.6.gz" ] || fail "no manual page of the start script"
    [ -f "$tmp/share/man/man6/brenk-games.6.gz" ] || fail "no manual page of the collection"
    for entry in "$@"; do
        program=${entry%%=*}
        id=${entry#*=}
        [ -x "$tmp/bin/$program" ] || fail "no program bin/$program"
        zcat "$tmp/share/man/man6/$program.6.gz" | grep -q '^\.BR brenk-games (6)' ||
            fail "$program's manual page does not refer to brenk-games(6)"
        zcat "$tmp/share/man/man6/brenk-games.6.gz" | grep -q "^\.BR $program (6)\$" ||
            fail "brenk-games(6) does not name $program"
        desktop=$tmp/share/applications/$id.desktop
        metainfo=$tmp/share/metainfo/$id.metainfo.xml
        [ -f "$desktop" ] || fail "no desktop entry $id.desktop"
        [ -f "$metainfo" ] || fail "no metadata $id.metainfo.xml"
        desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $id.desktop"
        appstreamcli validate --no-net --no-color "$metainfo" >/dev/null ||
            fail "appstreamcli refuses $id.metainfo.xml"
        grep -q "^Exec=$program\$" "$desktop" || fail "$id: Exec line"
        grep -q "^Icon=$id\$" "$desktop" || fail "$id: Icon line"
        # A dock groups a running game with its entry by the window's class, which is the
        # game's name (the application name the program gives Qt).
        name=$(sed -n 's/^Name=//p' "$desktop")
        grep -qx "StartupWMClass=$name" "$desktop" || fail "$id: StartupWMClass is not $name"
        # An address goes in only once the project owns it; until then none at all.
        if grep -q '://' "$metainfo"; then
            fail "$id.metainfo.xml names an address: $(grep '://' "$metainfo")"
        fi
        [ -f "$tmp/share/man/man6/$program.6.gz" ] || fail "no manual page $program.6.gz"
        svg=$tmp/share/icons/hicolor/scalable/apps/$id.svg
        [ -f "$svg" ] || fail "no scalable icon $id.svg"
        grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "$id.svg is no SVG"
        symbolic=$tmp/share/icons/hicolor/symbolic/apps/$id-symbolic.svg
        [ -f "$symbolic" ] || fail "no symbolic icon $id-symbolic.svg"
        for size in 16 22 24 32 48 64 128 256; do
            icon=$tmp/share/icons/hicolor/${size}x${size}/apps/$id.png
            [ -f "$icon" ] || fail "no icon ${size}x${size}/apps/$id.png"
            # A PNG's width and height stand at bytes 17 to 24 of its header.
            dims=$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')
            [ "$dims" = "$(printf '%08x%08x' "$size" "$size")" ] || fail "$id: icon of ${size} is $dims"
        done
    done
    count=$(ls "$tmp/share/applications" | wc -l)
    [ "$count" -eq $# ] || fail "$count desktop entries for $# games"

    # The start script of older desktop entries starts the program it names.
    out=$("$tmp/bin/brenk-games-start" org.example.Test pwd)
    [ "$out" = "$(pwd)" ] || fail "start script ran in $out"
    if "$tmp/bin/brenk-games-start" org.example.Test 2>/dev/null; then
        fail "start script took a start without a program"
    fi
    echo "installed $# games"
}

package_check() {
    (cd "$build" && cpack -G DEB -B "$tmp" >/dev/null) || fail "cpack"
    deb=$(ls "$tmp"/brenk-games_*.deb)
    files=$(dpkg-deb -c "$deb" | awk '{print $6}')
    # Debian's games live in /usr/games, the start script beside them.
    for entry in "$@"; do
        program=${entry%%=*}
        id=${entry#*=}
        for f in ./usr/games/$program ./usr/share/applications/$id.desktop \
            ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/$id.png \
            ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/man/man6/$program.6.gz \
            ./usr/share/icons/hicolor/symbolic/apps/$id-symbolic.svg; do
            echo "$files" | grep -qx "$f" || fail "$deb lacks $f"
        done
    done
    for f in ./usr/games/brenk-games-start ./usr/share/man/man6/brenk-games-start.6.gz \
        ./usr/share/doc/brenk-games/copyright ./usr/share/doc/brenk-games/changelog.gz; do
        echo "$files" | grep -qx "$f" || fail "$deb lacks $f"
    done
    if echo "$files" | grep -q '^\./usr/bin/'; then
        fail "$deb puts programs in /usr/bin: $(echo "$files" | grep '^\./usr/bin/')"
    fi
    dpkg-deb -x "$deb" "$tmp/root"
    gzip -dc "$tmp/root/usr/share/doc/brenk-games/changelog.gz" >"$tmp/changelog"
    logged=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)
    [ "$logged" = "$VERSION" ] || fail "the changelog's last entry is $logged, not $VERSION"
    depends=$(dpkg-deb -f "$deb" Depends)
    for dep in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation2; do
        echo "$depends" | grep -q "$dep" || fail "Depends lacks $dep: $depends"
    done
    [ "$(dpkg-deb -f "$deb" Version)" = "$VERSION" ] || fail "version is not $VERSION"
    # Debian's rules, checked as Debian checks them; an override goes into the package only
    # with its reason beside it.
    if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
        echo "$report" >&2
        fail "lintian finds errors or warnings"
    fi
    # Debian's hardening: every program binds its symbols at start behind read-only
    # relocations, and an optimised build calls libc's fortified functions.
    # A debug build is not fortified: fortifying needs the optimiser.
    unfortified=no-such-tag
    [ "$BUILD_TYPE" != Debug ] || unfortified=hardening-no-fortify-functions
    if hardening=$(lintian -I "$deb" 2>&1 | grep -- '-hardening-\|hardening-no-' |
        grep -v -- "$unfortified"); then
        fail "lintian's hardening tags: $hardening"
    fi
    for entry in "$@"; do
        program=$tmp/root/usr/games/${entry%%=*}
        readelf -d "$program" | grep -q 'FLAGS.*NOW' || fail "${entry%%=*} is not linked with -z now"
        # One copy a data folder needs no sockets: nothing of Qt's network library.
        if readelf -d "$program" | grep -q 'libQt6Network'; then fail "${entry%%=*} links QtNetwork"; fi
        readelf -l "$program" | grep -q GNU_RELRO || fail "${entry%%=*} has no read-only relocations"
        readelf -h "$program" | grep -q 'DYN (Position-Independent' ||
            fail "${entry%%=*} is not a position-independent program"
        if [ "$BUILD_TYPE" != Debug ]; then
            readelf --dyn-syms -W "$program" | grep -q '__[a-z_]*_chk@' ||
                fail "${entry%%=*} calls no fortified function"
        fi
    done
    echo "package $(basename "$deb") holds $# games"
}

# Each tool is hidden in a mount namespace of its own, as if its package were not installed.
tools_check() {
    for pair in DPKG_SHLIBDEPS=dpkg-dev FILE=file; do
        tool=BRENK_${pair%%=*}
        package=${pair#*=}
        if out=$(cd "$build" && cpack -G DEB -B "$tmp/$tool" -D "$tool=$tool-NOTFOUND" 2>&1); then
            fail "cpack made a package without $tool"
        fi
        echo "$out" | grep -qx " *sudo apt install $package" ||
            fail "without $tool, cpack does not name $package: $out"
        if ls "$tmp/$tool"/*.deb >/dev/null 2>&1; then fail "without $tool, a .deb was made"; fi
    done
    echo "packaging stops without dpkg-shlibdeps or file, naming their packages"
}

case "$mode" in
    install) install_check "$@" ;;
    package) package_check "$@" ;;
    tools) tools_check ;;
    *) fail "unknown mode $mode" ;;
esac
