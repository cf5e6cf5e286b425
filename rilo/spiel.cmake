# Rilo as the build, the desktop, the package and the manual know it, read by read_game
# (cmake/games.cmake, which says what each field is for).
set(GAME_PROGRAM rilo)
set(GAME_ID org.brenkgames.Rilo)
set(GAME_NAME Rilo)
set(GAME_STATISTICS Rilo_.dat)
set(GAME_BENCH rilo)
set(GAME_CATEGORY BoardGame)
set(GAME_GAMBLING mild)
set(GAME_KIND "board game played for a stake" "board games played for a stake")
set(GAME_COMMENT_EN "Lead the red piece across the board past the blue stones")
set(GAME_COMMENT_DE "Führen Sie den roten Stein über das Brett, vorbei an den blauen Steinen")
set(GAME_KEYWORDS_EN dice board race stake)
set(GAME_KEYWORDS_DE Würfel Brett Einsatz Steine)
set(GAME_DESCRIPTION_EN [=[
Your red piece must cross a board of 9 × 9 fields while nine blue stones come down their
columns, one field for each number the dice throw. Play for points and for a stake.
]=])
set(GAME_DESCRIPTION_DE [=[
Ihr roter Stein muss ein Brett von 9 × 9 Feldern überqueren, während neun blaue Steine ihre
Reihen herabkommen, ein Feld für jede gewürfelte Zahl. Gespielt wird um Punkte und um einen
Einsatz.
]=])
set(GAME_MAN_PLAY [=[
Your red piece starts in the middle of the bottom row of a board of 9 by 9 fields and
must reach the top row.
Each of the nine columns holds a blue stone that only ever moves down its column:
.B Würfeln
throws the three dice and moves the stone of every column whose number came up one field
down.
Between two throws you move the red piece one field in any of the eight directions, or
pass.
A blue stone right beside the red piece after your move goes back to the top and earns a
point; a blue stone that comes to stand beside the red piece sends it back to the bottom
row and costs a point.
You lose when a blue stone reaches the bottom row or lands on the red piece, and win when
the red piece reaches the top row.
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
move the cursor on the board one field; it starts on the red piece.
.TP
.B Enter, Space
on the board do what a click on the cursor's field does: the red piece moves there.
.TP
.B F1
shows the rules.
]=])
set(GAME_MAN_FILES [=[
.TP
.I Rilo_.dat
the games won and lost, the points, the stake and the credit.
]=])
