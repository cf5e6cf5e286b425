# Velmor as the build, the desktop, the package and the manual know it, read by read_game
# (cmake/games.cmake, which says what each field is for).
set(GAME_PROGRAM velmor)
set(GAME_ID org.brenkgames.Velmor)
set(GAME_NAME Velmor)
set(GAME_STATISTICS "")
set(GAME_BENCH tische)
set(GAME_CATEGORY BoardGame)
set(GAME_GAMBLING mild)
set(GAME_KIND "betting table" "betting tables")
set(GAME_COMMENT_EN "A betting table like roulette, for three special dice")
set(GAME_COMMENT_DE "Ein Spieltisch wie beim Roulette, für drei besondere Würfel")
set(GAME_KEYWORDS_EN dice roulette betting casino)
set(GAME_KEYWORDS_DE Würfel Roulette Spieltisch Einsatz)
set(GAME_DESCRIPTION_EN [=[
Lay chips on 35 fields in seven areas: sums of two dice, single numbers, doubles, the sum of all
three, sequences and triples. The bank pays every winning field a multiple of its stake.
]=])
set(GAME_DESCRIPTION_DE [=[
Setzen Sie Jetons auf 35 Felder in sieben Bereichen: Summen zweier Würfel, einzelne Zahlen,
Pasche, die Summe aller drei, Folgen und Tinns. Die Bank zahlt jedem gewinnenden Feld ein
Vielfaches seines Einsatzes.
]=])
set(GAME_MAN_PLAY [=[
The table holds 35 betting fields in seven areas: sums of two dice, single numbers,
doubles, the sum of all three dice, sequences such as 123, and Tinns such as 112.
A click on a field with the left mouse button lays a chip of 10 on it, up to 90 a field;
the right mouse button takes a chip back.
.B Würfeln
throws the dice: the stakes are taken from the credit, and the bank pays every winning
field a multiple of its stake.
The stakes stay on the table for the next throw until they are taken back or cleared.
The credit starts at 50000; above 1000000 the bank is broken and a new game begins,
below 10 everything is lost.
The menu shows the rules, the dice and the expected value of every field.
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
Velmor keeps nothing between runs.
]=])
