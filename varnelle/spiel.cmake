# Varnelle as the build, the desktop, the package and the manual know it, read by read_game
# (cmake/games.cmake, which says what each field is for).
set(GAME_PROGRAM varnelle)
set(GAME_ID org.brenkgames.Varnelle)
set(GAME_NAME Varnelle)
set(GAME_STATISTICS "")
set(GAME_BENCH tische)
set(GAME_CATEGORY BoardGame)
set(GAME_GAMBLING mild)
set(GAME_KIND "betting table" "betting tables")
set(GAME_COMMENT_EN "A betting table of 81 number pairs, for three special dice")
set(GAME_COMMENT_DE "Ein Spieltisch mit 81 Zahlenpaaren, für drei besondere Würfel")
set(GAME_KEYWORDS_EN dice betting casino table)
set(GAME_KEYWORDS_DE Würfel Spieltisch Einsatz Zahlenpaare)
set(GAME_DESCRIPTION_EN [=[
Lay chips on the 81 fields of a 9 × 9 grid, every field a pair of numbers. A field wins when one
or both of its numbers are thrown.
]=])
set(GAME_DESCRIPTION_DE [=[
Setzen Sie Jetons auf die 81 Felder eines Gitters von 9 × 9, jedes Feld ein Zahlenpaar. Ein Feld
gewinnt, wenn eine oder beide seiner Zahlen fallen.
]=])
set(GAME_MAN_PLAY [=[
The table is a grid of 9 by 9 fields; every field stands for a pair of numbers, the
number of its column and the number of its row.
A field wins when one or both of its numbers are thrown.
A click on a field with the left mouse button lays a chip of 10 on it, up to 90 a field;
the right mouse button takes a chip back.
.B Würfeln
throws the dice: the stakes are taken from the credit, and the bank pays every winning
field a multiple of its stake.
The stakes stay on the table until they are taken back or cleared.
The credit starts at 50000; above 1000000 the bank is broken and a new game begins,
below 10 everything is lost.
The texts are German.
]=])
set(GAME_MAN_KEYS [=[
.TP
.B Enter
on the throw button throws, as Space does.
.TP
.B Space
on a focused field lays a chip, as a click does.
.TP
.B F1
shows the rules.
]=])
set(GAME_MAN_FILES [=[
Varnelle keeps nothing between runs.
]=])
