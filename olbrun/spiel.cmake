# Olbrun as the build, the desktop, the package and the manual know it, read by read_game
# (cmake/games.cmake, which says what each field is for).
set(GAME_PROGRAM olbrun)
set(GAME_ID org.brenkgames.Olbrun)
set(GAME_NAME Olbrun)
set(GAME_STATISTICS Olbrun_.dat)
set(GAME_BENCH "")
set(GAME_CATEGORY LogicGame)
set(GAME_GAMBLING none)
set(GAME_KIND "number duel" "number duels")
set(GAME_COMMENT_EN "A duel of three numbers that sum to ten")
set(GAME_COMMENT_DE "Ein Duell dreier Zahlen mit der Summe zehn")
set(GAME_KEYWORDS_EN numbers duel puzzle dice)
set(GAME_KEYWORDS_DE Zahlen Duell Denkspiel Würfel)
set(GAME_DESCRIPTION_EN [=[
You and the computer each choose three numbers that sum to ten. Every number is compared with
every number of the other side, and the side that wins more comparisons wins the game.
]=])
set(GAME_DESCRIPTION_DE [=[
Sie und der Computer wählen je drei Zahlen mit der Summe zehn. Jede Zahl wird mit jeder Zahl der
anderen Seite verglichen, und die Seite, die mehr Vergleiche gewinnt, gewinnt das Spiel.
]=])
set(GAME_MAN_PLAY [=[
You and the computer each choose three whole numbers that sum to 10.
Type the first two (the third is filled in, and the focus moves on to the button
.BR Enter )
and press that button; the computer then chooses its own.
Every number of each side is compared with every number of the other side, and the side
that wins more of the nine comparisons wins the game.
Pressing
.B Enter
again plays a new game with the same numbers against new ones;
.B neu
clears the numbers.
The texts are German.
]=])
set(GAME_MAN_KEYS [=[
.TP
.B 0 \(en 9
type your numbers into the focused box.
]=])
set(GAME_MAN_FILES [=[
.TP
.I Olbrun_.dat
the games won, lost and drawn.
]=])
