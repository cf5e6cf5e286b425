#!/bin/sh
# Two real starts of one game in one folder, as two clicks on its menu entry:
#   second_copy_test.sh PROGRAM STATISTICS_FILE
# The second ends at once and leaves the first copy and its file alone; a copy that is
# killed leaves a lock that does not block the next start.
set -eu
game=$1
file=$2
dir=$(mktemp -d)
running=""
cleanup() {
    for pid in $running; do kill -9 "$pid" 2>/dev/null || true; done
    rm -rf "$dir"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
export QT_QPA_PLATFORM=offscreen
cd "$dir"

# Starts a copy in the background and waits until it has made its file.
start() {
    "$game" 2>/dev/null &
    started=$!
    running="$running $started"
    i=0
    until [ -e "$file" ] && [ -n "$(find . -maxdepth 1 -name '.*.lock')" ]; do
        kill -0 "$started" 2>/dev/null || fail "the copy ended by itself"
        i=$((i + 1))
        [ "$i" -lt 200 ] || fail "the copy made no file"
        sleep 0.05
    done
}
# A copy that must end within seconds; its exit status is printed.
second() {
    timeout 10 "$game" 2>/dev/null && echo 0 || echo $?
}

start
first=$started
before=$(stat -c '%i %s %Y' "$file")
content=$(cat "$file")
[ "$(second)" = 0 ] || fail "the second copy did not end at once with status 0"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
[ "$(stat -c '%i %s %Y' "$file")" = "$before" ] && [ "$(cat "$file")" = "$content" ] ||
    fail "the second copy touched the file"

# SIGTERM ends the first copy the normal way, and its lock goes with it.
kill -TERM "$first"
status=0
wait "$first" || status=$?
[ "$status" = 0 ] || fail "SIGTERM ended the game with status $status"
[ -z "$(find . -maxdepth 1 -name '.*.lock')" ] || fail "the lock outlived the program"

# A copy killed outright leaves its lock; the next start takes it over.
start
kill -9 "$started"
wait "$started" 2>/dev/null || true
[ -n "$(find . -maxdepth 1 -name '.*.lock')" ] || fail "a killed copy left no lock to test with"
start
sleep 0.5
kill -0 "$started" 2>/dev/null || fail "a lock left by a killed copy blocked the next start"
[ "$(second)" = 0 ] || fail "the copy that took over the lock was not found"
kill -TERM "$started"
wait "$started" || fail "SIGTERM ended the game with status $?"
