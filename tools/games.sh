# The list of games (cmake/games.cmake) for the scripts, read without a configured build.
#   game_field N        field N of every game, one a line, in the list's order
#   game_field N PROG   field N of the game whose program is PROG (nothing if none is)
# Fields: 1 folder, 2 program, 3 application id, 4 name, 5 statistics file, 6 rules benchmark.
games_list="$(dirname "${BASH_SOURCE[0]}")/../cmake/games.cmake"
game_field() {
    awk -F'|' -v n="$1" -v program="${2-}" '
        /^set\(GAME_LIST$/ { on = 1; next }
        on && /^\)/ { exit }
        on {
            sub(/^ *"/, ""); sub(/"$/, "")
            if (program == "" || $2 == program) print $n
        }' "$games_list"
}
