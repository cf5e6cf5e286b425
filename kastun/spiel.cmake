# Kastun as the build, the desktop, the package and the manual know it, read by read_game
# (cmake/games.cmake, which says what each field is for).
set(GAME_PROGRAM kastun)
set(GAME_ID org.brenkgames.Kastun)
set(GAME_NAME Kastun)
set(GAME_STATISTICS Hurlo_.dat)
set(GAME_BENCH kastun)
set(GAME_CATEGORY BoardGame)
set(GAME_GAMBLING mild)
set(GAME_KIND "board game played for a stake" "board games played for a stake")
set(GAME_COMMENT_EN "Five red stones in a line against the dice's four blue")
set(GAME_COMMENT_DE "Fünf rote Steine in einer Linie gegen vier blaue der Würfel")
set(GAME_KEYWORDS_EN dice board connect stake)
set(GAME_KEYWORDS_DE Würfel Brett Einsatz Steine)
set(GAME_DESCRIPTION_EN [=[
The board fills from the bottom: the dice drop a blue stone into the column of each number
thrown, and you set two red stones a turn. Five red in a line win, four blue in a line lose.
]=])
set(GAME_DESCRIPTION_DE [=[
Das Brett füllt sich von unten: die Würfel setzen in die Spalte jeder gewürfelten Zahl einen
blauen Stein, und Sie setzen zwei rote Steine je Zug. Fünf rote in einer Linie gewinnen, vier
blaue in einer Linie verlieren.
]=])
set(GAME_MAN_PLAY [=[
The board of 9 by 9 fields fills from the bottom up, and the dice play your opponent:
.B Würfeln
throws the three dice and drops a blue stone into the column of every number thrown.
You answer every throw with two red stones, each on the bottom line or on another stone.
Five red stones in an unbroken line win, four blue in an unbroken line lose, and a stone
of either colour on the top line ends the game as a draw.
The dice always begin.
You play for a stake, set in the money window, against your credit.
The texts are German; the menu entry
.B englisch
switches every caption to English and back.
]=])
set(GAME_MAN_KEYS [=[
.TP
.B Enter
on the throw button throws, as Space does.
.TP
.B Arrow keys
move the cursor on the board one field; it starts on the bottom left field.
.TP
.B Enter, Space
on the board do what a click on the cursor's field does: a red stone is set there.
.TP
.B F1
shows the rules.
]=])
set(GAME_MAN_FILES [=[
.TP
.I Hurlo_.dat
the games won, lost and drawn, the points, the stake and the credit.
]=])
