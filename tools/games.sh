# The list of games (cmake/games.cmake) for the scripts, read without a configured build.
#   game_field KEY        the key's value of every game, one a line, in the list's order
#   game_field KEY PROG   the key's value of the game whose program is PROG (nothing if none is)
# KEY is folder, or a key of the game's <folder>/spiel.ini that stands on one line: program,
# id, name, statistics, bench.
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
    local key=$1 program=${2-} folder
    for folder in $(game_folders); do
        if [ -z "$program" ] || [ "$(spiel_field "$folder" program)" = "$program" ]; then
            if [ "$key" = folder ]; then echo "$folder"; else spiel_field "$folder" "$key"; fi
        fi
    done
}
# One key's value in <folder>/spiel.ini.
spiel_field() {
    awk -v key="$2=" 'index($0, key) == 1 { print substr($0, length(key) + 1); exit }' \
        "$games_root/$1/spiel.ini"
}
