# The list of games (cmake/games.cmake) for the scripts, read without a configured build.
#   game_field FIELD        the field of every game, one a line, in the list's order
#   game_field FIELD PROG   the field of the game whose program is PROG (nothing if none is)
# FIELD is FOLDER, or one that the game's <folder>/spiel.cmake sets on a line of its own as
# set(GAME_<FIELD> value): PROGRAM, ID, NAME, STATISTICS, BENCH.
games_root="$(dirname "${BASH_SOURCE[0]}")/.."
game_folders() {
    awk '
        /^set\(GAME_LIST$/ { on = 1; next }
        on && /^\)/ { exit }
        on {
            sub(/#.*/, ""); gsub(/[ \t]/, "")
            if ($0 != "") print
        }' "$games_root/cmake/games.cmake"
}
game_field() {
    local field=$1 program=${2-} folder value
    for folder in $(game_folders); do
        if [ "$field" = FOLDER ]; then
            value=$folder
        else
            value=$(spiel_field "$folder" "$field")
        fi
        if [ -z "$program" ] || [ "$(spiel_field "$folder" PROGRAM)" = "$program" ]; then
            echo "$value"
        fi
    done
}
# One field of <folder>/spiel.cmake: the value of set(GAME_<FIELD> value), quotes taken off.
spiel_field() {
    awk -v key="set(GAME_$2 " '
        index($0, key) == 1 {
            v = substr($0, length(key) + 1)
            sub(/\)[ \t]*$/, "", v)
            if (v ~ /^".*"$/) v = substr(v, 2, length(v) - 2)
            print v
            exit
        }' "$games_root/$1/spiel.cmake"
}
