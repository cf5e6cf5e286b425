#!/bin/sh
# Two real starts of one game in one data folder, as two clicks on its menu entry:
#   second_copy_test.sh PROGRAM ID STATISTICS_FILE
# The second ends at once and leaves the first copy and its file alone; a copy that is killed
# leaves a lock that does not block the next start; a first copy that dies just after a second
# start asked it to come forward leaves the player a game all the same.
set -eu
game=$1
id=$2
file=$3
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
# Qt says so on standard error where there is none.
export XDG_RUNTIME_DIR=$dir/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
lock=$dir/.$id.lock
holder() { head -n 1 "$lock" 2>/dev/null || true; }

# Waits until the copy $1 runs: the lock names it.
runs() {
    i=0
    until [ "$(holder)" = "$1" ]; do
        kill -0 "$1" 2>/dev/null || fail "the copy ended by itself"
        i=$((i + 1))
        [ "$i" -lt 600 ] || fail "the copy did not start in 30 s"
        sleep 0.05
    done
}
start() {
    "$game" --data-folder "$dir" 2>/dev/null &
    started=$!
    running="$running $started"
    runs "$started"
}
# Its window is up once it brings it forward for a second start.
shown() {
    [ "$(second)" = 0 ] || fail "a second start found no window"
}
# A copy that must end within seconds; its exit status is printed.
second() {
    timeout 10 "$game" --data-folder "$dir" 2>/dev/null && echo 0 || echo $?
}

start
first=$started
shown
[ -e "$dir/$file" ] || fail "the first copy made no $file"
before=$(stat -c '%i %s %Y' "$dir/$file")
content=$(cat "$dir/$file")
[ "$(second)" = 0 ] || fail "the second copy did not end at once with status 0"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
[ "$(stat -c '%i %s %Y' "$dir/$file")" = "$before" ] && [ "$(cat "$dir/$file")" = "$content" ] ||
    fail "the second copy touched the file"

# SIGTERM ends the first copy the normal way, and its lock goes with it.
kill -TERM "$first"
status=0
wait "$first" || status=$?
[ "$status" = 0 ] || fail "SIGTERM ended the game with status $status"
[ ! -e "$lock" ] || fail "the lock outlived the program"

# A copy killed outright leaves its lock; the next start takes it over.
start
shown
kill -9 "$started"
wait "$started" 2>/dev/null || true
[ -e "$lock" ] || fail "a killed copy left no lock to test with"
start
[ "$(second)" = 0 ] || fail "the copy that took over the lock was not found"

# The first copy dies once a second start's request has reached it, before it answers: held
# stopped until the request is pending (bit 10, SIGUSR1, of its pending signals), then killed.
first=$started
kill -STOP "$first"
"$game" --data-folder "$dir" 2>"$dir/err" &
late=$!
running="$running $late"
i=0
until [ $(( 0x$(sed -n 's/^ShdPnd:\t*//p' "/proc/$first/status") & 0x200 )) != 0 ]; do
    kill -0 "$late" 2>/dev/null || fail "the second start ended before the first answered"
    i=$((i + 1))
    [ "$i" -lt 600 ] || fail "the second start asked nothing in 30 s"
    sleep 0.05
done
kill -9 "$first"
runs "$late"
shown
[ ! -s "$dir/err" ] || fail "the start that took over said: $(cat "$dir/err")"
kill -TERM "$late"
wait "$late" || fail "SIGTERM ended the game with status $?"
