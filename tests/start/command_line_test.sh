#!/bin/sh
# Runs a real game with the command lines a player types, with no display at all:
#   command_line_test.sh PROGRAM ID NAME VERSION
set -eu
game=$1
id=$2
name=$3
version=$4
program=$(basename "$game")
tmp=$(mktemp -d)
pid=
cleanup() {
    [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $program: $*" >&2
    exit 1
}
mkdir "$tmp/home"
# No display, no platform, a home of its own.
bare() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME HOME="$tmp/home" \
        "$game" "$@" >"$tmp/out" 2>"$tmp/err"
}
lines() { wc -l <"$1"; }

status=0
bare --help || status=$?
[ $status = 0 ] || fail "--help: status $status: $(cat "$tmp/err")"
[ ! -s "$tmp/err" ] || fail "--help: error output: $(cat "$tmp/err")"
grep -q "^Usage: $program " "$tmp/out" || fail "--help: $(cat "$tmp/out")"
grep -q -- "--data-folder DIR" "$tmp/out" || fail "--help names no --data-folder"

status=0
bare --version || status=$?
[ $status = 0 ] || fail "--version: status $status: $(cat "$tmp/err")"
[ "$(cat "$tmp/out")" = "$name $version" ] || fail "--version: $(cat "$tmp/out")"
[ ! -s "$tmp/err" ] || fail "--version: error output: $(cat "$tmp/err")"

for wrong in --no-such-option -q extra "--data-folder"; do
    status=0
    bare $wrong || status=$?
    [ $status = 2 ] || fail "$wrong: status $status"
    [ ! -s "$tmp/out" ] || fail "$wrong: output: $(cat "$tmp/out")"
    [ "$(lines "$tmp/err")" = 1 ] && grep -qF -- "$wrong" "$tmp/err" ||
        fail "$wrong: error output: $(cat "$tmp/err")"
done

# No display: one line that says what is missing, not Qt's abort; nothing made.
status=0
bare || status=$?
[ $status = 1 ] || fail "without a display: status $status: $(cat "$tmp/err")"
[ "$(lines "$tmp/err")" = 1 ] && grep -q "DISPLAY or WAYLAND_DISPLAY\|DISPLAY nor WAYLAND_DISPLAY" \
    "$tmp/err" || fail "without a display: $(cat "$tmp/err")"
[ -z "$(ls -A "$tmp/home")" ] || fail "without a display it made $(ls -A "$tmp/home")"

# A platform that needs no display, by the environment or by Qt's option, starts the game.
for how in env option; do
    folder=$tmp/$how
    if [ $how = env ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
            "$game" --data-folder "$folder" 2>"$tmp/err" &
    else
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
            "$game" -platform offscreen --data-folder="$folder" 2>"$tmp/err" &
    fi
    pid=$!
    # Running once its lock names it.
    i=0
    until [ "$(head -n 1 "$folder/.$id.lock" 2>/dev/null)" = "$pid" ]; do
        kill -0 $pid 2>/dev/null || fail "$how: the game ended: $(cat "$tmp/err")"
        i=$((i + 1))
        [ $i -lt 600 ] || fail "$how: the game did not start in 30 s"
        sleep 0.05
    done
    # Its window is up once it brings it forward for a second start.
    QT_QPA_PLATFORM=offscreen timeout 20 "$game" --data-folder "$folder" 2>/dev/null ||
        fail "$how: a second start found no window"
    kill -TERM $pid
    status=0
    wait $pid || status=$?
    pid=
    [ $status = 0 ] || fail "$how: SIGTERM ended the game with status $status"
done
