#!/bin/sh
# Starts a real game with made-up folders of a player and checks where it keeps its files:
#   start_test.sh CASE PROGRAM ID STATISTICS_FILE
set -eu
case_=$1
game=$2
id=$3
file=$4
tmp=$(mktemp -d)
running=
cleanup() {
    for p in $running; do kill -9 "$p" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
export QT_QPA_PLATFORM=offscreen
# Qt says so on standard error where there is none; the runs here must say nothing else.
export XDG_RUNTIME_DIR=$tmp/run
home=$tmp/home
mkdir -p "$home" "$tmp/tmp"
mkdir -m 700 "$XDG_RUNTIME_DIR"
new=$home/.local/share/$id
old=$home/.brenk-games

# Starts the game with the given environment in the background, from the folder $from, and
# waits until it runs: its lock in the data folder (or a temporary one) names it.
from=$tmp
start() {
    (cd "$from" && exec env "$@" "$game") 2>"$tmp/err" &
    pid=$!
    running="$running $pid"
    i=0
    until for l in "$new/.$id.lock" "$tmp"/tmp/*/".$id.lock"; do
        [ "$(head -n 1 "$l" 2>/dev/null)" = "$pid" ] && where=$(dirname "$l") && break
    done; do
        kill -0 $pid 2>/dev/null || fail "the game ended: $(cat "$tmp/err")"
        i=$((i + 1))
        [ $i -lt 600 ] || fail "the game did not start in 30 s"
        sleep 0.05
    done
    # Its window is up once it brings it forward for a second start.
    timeout 20 "$game" --data-folder "$where" 2>/dev/null || fail "a second start found no window"
}
# Ends it the normal way.
stop() {
    kill -TERM $pid
    wait $pid || fail "SIGTERM ended the game with status $?"
}
ran_in_private_folder() {
    case "$where" in
        "$tmp/tmp/"*) ;;
        *) fail "ran in $where, not in a temporary folder" ;;
    esac
    [ "$(stat -c %a "$where")" = 700 ] || fail "$where is not private"
    [ -f "$where/$file" ] || fail "no $file in $where"
    stop
    [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "error output: $(cat "$tmp/err")"
    grep -q "statistics will not be kept" "$tmp/err" || fail "error output: $(cat "$tmp/err")"
    [ ! -e "$where" ] || fail "the temporary folder outlived the game"
}
no_error_output() {
    [ ! -s "$tmp/err" ] || fail "error output: $(cat "$tmp/err")"
}

case "$case_" in
WithoutHomeTheGameStartsInAPrivateFolder)
    start -u HOME -u XDG_DATA_HOME TMPDIR="$tmp/tmp"
    ran_in_private_folder
    # A relative HOME is no home either.
    start -u XDG_DATA_HOME HOME=relative TMPDIR="$tmp/tmp"
    ran_in_private_folder
    [ ! -e "$tmp/relative" ] || fail "made a folder below the current one"
    ;;
DataFolderThatCannotBeMadeStillStartsTheGame)
    # A file where the data folder's parent should be; root writes anywhere, this stops it.
    : >"$home/.local"
    start HOME="$home" XDG_DATA_HOME= TMPDIR="$tmp/tmp"
    ran_in_private_folder
    start HOME="$home" XDG_DATA_HOME="$home/.local/share" TMPDIR="$tmp/tmp"
    ran_in_private_folder
    ;;
FromAnyFolderTheStatisticsAreTheDataFolders)
    # Started from the home, as from a terminal, and with a relative XDG_DATA_HOME.
    from=$home
    start -u XDG_DATA_HOME HOME="$home"
    [ "$where" = "$new" ] || fail "ran in $where"
    stop
    cp "$new/$file" "$tmp/expected"
    start HOME="$home" XDG_DATA_HOME=relative
    [ "$where" = "$new" ] || fail "a relative XDG_DATA_HOME was taken: ran in $where"
    stop
    no_error_output
    cmp -s "$new/$file" "$tmp/expected" || fail "the second start changed the file"
    [ "$(ls -A "$home")" = .local ] || fail "made in the folder it started from: $(ls -A "$home")"
    ;;
OldFileMovesIntoTheDataFolderOnce)
    mkdir -p "$old"
    printf '3\r\n4\r\n7\r\n0\r\n4800\r\n2\r\n' >"$old/$file"
    printf '1\r\n2\r\n3\r\n0\r\n0\r\n5000\r\n0\r\n' >"$old/Other_.dat"
    cp "$old/$file" "$tmp/expected"
    start HOME="$home" XDG_DATA_HOME=
    stop
    no_error_output
    cmp -s "$new/$file" "$tmp/expected" || fail "the moved file differs"
    [ ! -e "$old/$file" ] || fail "the old file is still there"
    # Only the started game's file moves; the next start finds nothing to do.
    [ -f "$old/Other_.dat" ] || fail "another game's file moved"
    start HOME="$home" XDG_DATA_HOME=
    stop
    no_error_output
    cmp -s "$new/$file" "$tmp/expected" || fail "the second start changed the file"
    [ "$(ls -A "$new")" = "$file" ] || fail "left in the data folder: $(ls -A "$new")"
    # The old folder goes once it is empty.
    rm "$old/Other_.dat"
    start HOME="$home" XDG_DATA_HOME=
    stop
    [ ! -e "$old" ] || fail "the emptied old folder stays: $(ls -A "$old")"
    ;;
WhereBothFoldersHoldAFileTheNewOneIsKeptAndTheOldNamed)
    mkdir -p "$old" "$new"
    printf '9\r\n9\r\n18\r\n0\r\n5000\r\n0\r\n' >"$old/$file"
    printf '1\r\n1\r\n2\r\n0\r\n5000\r\n0\r\n' >"$new/$file"
    cp "$old/$file" "$tmp/old"
    cp "$new/$file" "$tmp/new"
    start HOME="$home" XDG_DATA_HOME=
    stop
    cmp -s "$new/$file" "$tmp/new" || fail "the new file changed"
    cmp -s "$old/$file" "$tmp/old" || fail "the old file changed"
    [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "error output: $(cat "$tmp/err")"
    grep -qF "$old/$file" "$tmp/err" || fail "the old file is not named: $(cat "$tmp/err")"
    # Both alike: the old one is a leftover and goes quietly.
    cp "$tmp/new" "$old/$file"
    start HOME="$home" XDG_DATA_HOME=
    stop
    no_error_output
    [ ! -e "$old" ] || fail "the old folder stays"
    cmp -s "$new/$file" "$tmp/new" || fail "the new file changed"
    ;;
UnwritableNewFolderStillStartsTheGame)
    # Not by permissions, which root writes through: a file where the game's folder should be.
    mkdir -p "$old" "$home/.local/share"
    printf '5\r\n0\r\n5\r\n0\r\n5000\r\n0\r\n' >"$old/$file"
    cp "$old/$file" "$tmp/old"
    : >"$new"
    start HOME="$home" XDG_DATA_HOME= TMPDIR="$tmp/tmp"
    ran_in_private_folder
    cmp -s "$old/$file" "$tmp/old" || fail "the old file was touched"
    if [ ! -f "$new" ] || [ -s "$new" ]; then fail "what stood in the folder's place changed"; fi
    ;;
StartsAtOnceMoveTheOldFileOnceAndQuietly)
    # Starts of two, four and eight at once, each round with a fresh old file: one game runs,
    # the others bring it forward and end.
    for n in 2 4 8; do
        rm -rf "$new" "$old"
        mkdir -p "$old"
        printf '%s\r\n1\r\n%s\r\n0\r\n5000\r\n0\r\n' "$n" "$((n + 1))" >"$old/$file"
        cp "$old/$file" "$tmp/expected"
        pids=
        i=0
        while [ $i -lt $n ]; do
            HOME="$home" XDG_DATA_HOME='' "$game" 2>"$tmp/err-$i" &
            pids="$pids $!"
            running="$running $!"
            i=$((i + 1))
        done
        first=
        ended=0
        for p in $pids; do
            # Each start but one ends by itself; the one left holds the lock.
            j=0
            while kill -0 "$p" 2>/dev/null && [ "$(head -n 1 "$new/.$id.lock" 2>/dev/null)" != "$p" ]; do
                j=$((j + 1))
                [ $j -lt 600 ] || fail "$n at once: start $p neither ran nor ended"
                sleep 0.05
            done
            if [ "$(head -n 1 "$new/.$id.lock" 2>/dev/null)" = "$p" ]; then
                first=$p
                timeout 20 "$game" --data-folder "$new" 2>/dev/null ||
                    fail "$n at once: a later start found no window"
            else
                wait "$p" || fail "$n at once: a second start ended with status $?"
                ended=$((ended + 1))
            fi
        done
        [ -n "$first" ] && [ $ended = $((n - 1)) ] || fail "$n at once: $ended of $n ended"
        kill -TERM "$first"
        wait "$first" || fail "$n at once: SIGTERM ended the game with status $?"
        cat "$tmp"/err-* >"$tmp/err"
        no_error_output
        cmp -s "$new/$file" "$tmp/expected" || fail "$n at once: the moved file differs"
        [ ! -e "$old" ] || fail "$n at once: left in the old folder: $(ls -A "$old")"
        [ "$(ls -A "$new")" = "$file" ] || fail "$n at once: left behind: $(ls -A "$new")"
    done
    ;;
*)
    fail "unknown case $case_"
    ;;
esac
