#!/bin/sh
# Checks the start script with made-up folders of a player:
#   start_test.sh CASE START_SCRIPT [GAME]
# Each game is stood in for by a probe that notes the folder it runs in; a real one is started
# by the case that names it.
set -eu
case_=$1
start=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

probe=$tmp/probe
cat >"$probe" <<'PROBE'
#!/bin/sh
pwd >"$PROBE_OUT"
PROBE
chmod +x "$probe"
export PROBE_OUT="$tmp/ran-in"
home=$tmp/home
mkdir -p "$home" "$tmp/tmp"
id=org.brenkgames.Rilo
new=$home/.local/share/$id
old=$home/.brenk-games

# Runs the start script with the probe; its error output lands in $tmp/err.
run() {
    rm -f "$PROBE_OUT"
    "$@" sh "$start" "$id" "$probe" 2>"$tmp/err" || fail "start script failed: $(cat "$tmp/err")"
    [ -f "$PROBE_OUT" ] || fail "the game did not start"
}
# The game ran in a private temporary folder, and one line said so.
ran_in_private_folder() {
    where=$(cat "$PROBE_OUT")
    case "$where" in
        "$tmp/tmp/"*) ;;
        *) fail "ran in $where, not in a temporary folder" ;;
    esac
    [ "$(stat -c %a "$where")" = 700 ] || fail "$where is not private"
    [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "error output: $(cat "$tmp/err")"
    grep -q "statistics will not be kept" "$tmp/err" || fail "error output: $(cat "$tmp/err")"
}
no_error_output() {
    [ ! -s "$tmp/err" ] || fail "error output: $(cat "$tmp/err")"
}

case "$case_" in
WithoutHomeTheGameStartsInAPrivateFolder)
    run env -u HOME -u XDG_DATA_HOME TMPDIR="$tmp/tmp"
    ran_in_private_folder
    # A relative HOME is no home either.
    run env -u XDG_DATA_HOME HOME=relative TMPDIR="$tmp/tmp"
    ran_in_private_folder
    [ ! -e relative ] || fail "made a folder below the current one"
    ;;
DataFolderThatCannotBeMadeStillStartsTheGame)
    # A file where the data folder's parent should be; root writes anywhere, this stops it.
    : >"$home/.local"
    run env HOME="$home" XDG_DATA_HOME= TMPDIR="$tmp/tmp"
    ran_in_private_folder
    run env HOME="$home" XDG_DATA_HOME="$home/.local/share" TMPDIR="$tmp/tmp"
    ran_in_private_folder
    ;;
OldFileMovesIntoTheDataFolderOnce)
    mkdir -p "$old"
    printf '3\r\n4\r\n7\r\n0\r\n4800\r\n2\r\n' >"$old/Rilo_.dat"
    printf '1\r\n2\r\n3\r\n0\r\n0\r\n5000\r\n0\r\n' >"$old/Hurlo_.dat"
    cp "$old/Rilo_.dat" "$tmp/expected"
    run env HOME="$home" XDG_DATA_HOME=
    no_error_output
    [ "$(cat "$PROBE_OUT")" = "$new" ] || fail "ran in $(cat "$PROBE_OUT")"
    cmp -s "$new/Rilo_.dat" "$tmp/expected" || fail "the moved file differs"
    [ ! -e "$old/Rilo_.dat" ] || fail "the old file is still there"
    # Only the started game's file moves; the next start finds nothing to do.
    [ -f "$old/Hurlo_.dat" ] || fail "another game's file moved"
    run env HOME="$home" XDG_DATA_HOME=
    no_error_output
    cmp -s "$new/Rilo_.dat" "$tmp/expected" || fail "the second start changed the file"
    [ "$(ls -A "$new")" = Rilo_.dat ] || fail "left in the data folder: $(ls -A "$new")"
    # The old folder goes once it is empty.
    id=org.brenkgames.Kastun
    run env HOME="$home" XDG_DATA_HOME=
    [ ! -e "$old" ] || fail "the emptied old folder stays: $(ls -A "$old")"
    ;;
WhereBothFoldersHoldAFileTheNewOneIsKeptAndTheOldNamed)
    mkdir -p "$old" "$new"
    printf '9\r\n9\r\n18\r\n0\r\n5000\r\n0\r\n' >"$old/Rilo_.dat"
    printf '1\r\n1\r\n2\r\n0\r\n5000\r\n0\r\n' >"$new/Rilo_.dat"
    cp "$old/Rilo_.dat" "$tmp/old"
    cp "$new/Rilo_.dat" "$tmp/new"
    run env HOME="$home" XDG_DATA_HOME=
    cmp -s "$new/Rilo_.dat" "$tmp/new" || fail "the new file changed"
    cmp -s "$old/Rilo_.dat" "$tmp/old" || fail "the old file changed"
    [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "error output: $(cat "$tmp/err")"
    grep -qF "$old/Rilo_.dat" "$tmp/err" || fail "the old file is not named: $(cat "$tmp/err")"
    # Both alike: the old one is a leftover and goes quietly.
    cp "$tmp/new" "$old/Rilo_.dat"
    run env HOME="$home" XDG_DATA_HOME=
    no_error_output
    [ ! -e "$old" ] || fail "the old folder stays"
    cmp -s "$new/Rilo_.dat" "$tmp/new" || fail "the new file changed"
    ;;
UnwritableNewFolderStillStartsTheGame)
    # Not by permissions, which root writes through: a file where the game's folder should be.
    mkdir -p "$old" "$home/.local/share"
    printf '5\r\n0\r\n5\r\n0\r\n5000\r\n0\r\n' >"$old/Rilo_.dat"
    cp "$old/Rilo_.dat" "$tmp/old"
    : >"$new"
    run env HOME="$home" XDG_DATA_HOME= TMPDIR="$tmp/tmp"
    ran_in_private_folder
    cmp -s "$old/Rilo_.dat" "$tmp/old" || fail "the old file was touched"
    if [ ! -f "$new" ] || [ -s "$new" ]; then fail "what stood in the folder's place changed"; fi
    ;;
StartsAtOnceMoveTheOldFileOnceAndQuietly)
    # Starts of two, four and eight at once, each round with a fresh old file.
    for n in 2 4 8 2 4 8 2 4 8; do
        rm -rf "$new" "$old"
        mkdir -p "$old"
        printf '%s\r\n1\r\n%s\r\n0\r\n5000\r\n0\r\n' "$n" "$((n + 1))" >"$old/Rilo_.dat"
        cp "$old/Rilo_.dat" "$tmp/expected"
        i=0
        while [ $i -lt $n ]; do
            PROBE_OUT=$tmp/ran-$i HOME="$home" XDG_DATA_HOME='' \
                sh "$start" "$id" "$probe" 2>"$tmp/err-$i" &
            i=$((i + 1))
        done
        wait
        i=0
        while [ $i -lt $n ]; do
            [ "$(cat "$tmp/ran-$i")" = "$new" ] || fail "start $i of $n ran in $(cat "$tmp/ran-$i")"
            [ ! -s "$tmp/err-$i" ] || fail "start $i of $n: $(cat "$tmp/err-$i")"
            i=$((i + 1))
        done
        cmp -s "$new/Rilo_.dat" "$tmp/expected" || fail "$n at once: the moved file differs"
        [ ! -e "$old" ] || fail "$n at once: left in the old folder: $(ls -A "$old")"
        [ "$(ls -A "$new")" = Rilo_.dat ] || fail "$n at once: left behind: $(ls -A "$new")"
    done
    ;;
RealGameWithoutHome)
    game=$3
    env -u HOME -u XDG_DATA_HOME TMPDIR="$tmp/tmp" sh "$start" org.brenkgames.Olbrun "$game" \
        2>"$tmp/err" &
    pid=$!
    # The game creates its statistics file as it loads; then it is running.
    i=0
    until ls "$tmp"/tmp/*/Olbrun_.dat >/dev/null 2>&1; do
        kill -0 $pid 2>/dev/null || fail "the game ended: $(cat "$tmp/err")"
        i=$((i + 1))
        [ $i -lt 300 ] || { kill $pid; fail "no statistics file after 30 s"; }
        sleep 0.1
    done
    kill -0 $pid 2>/dev/null || fail "the game ended: $(cat "$tmp/err")"
    kill $pid
    wait $pid || true
    grep -q "statistics will not be kept" "$tmp/err" || fail "error output: $(cat "$tmp/err")"
    ;;
*)
    fail "unknown case $case_"
    ;;
esac
