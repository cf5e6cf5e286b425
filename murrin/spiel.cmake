# Murrin as the build, the desktop, the package and the manual know it, read by read_game
# (cmake/games.cmake, which says what each field is for).
set(GAME_PROGRAM murrin)
set(GAME_ID org.brenkgames.Murrin)
set(GAME_NAME Murrin)
set(GAME_STATISTICS Murrin_.dat)
set(GAME_BENCH murrin)
set(GAME_CATEGORY BoardGame)
set(GAME_GAMBLING mild)
set(GAME_KIND "board game played for a stake" "board games played for a stake")
set(GAME_COMMENT_EN "A territory game against the dice")
set(GAME_COMMENT_DE "Ein Gebietsspiel gegen die Würfel")
set(GAME_KEYWORDS_EN dice board territory stake)
set(GAME_KEYWORDS_DE Würfel Brett Gebiet Einsatz)
set(GAME_DESCRIPTION_EN [=[
The dice set up to six blue stones a throw, and you answer with two red stones that must touch
your group. Blue stones walled in by red are captured, and the side with more fields wins.
]=])
set(GAME_DESCRIPTION_DE [=[
Die Würfel setzen bis zu sechs blaue Steine je Wurf, und Sie antworten mit zwei roten Steinen,
die Ihre Gruppe berühren müssen. Von Rot eingeschlossene blaue Steine werden geschlagen, und die
Seite mit mehr Feldern gewinnt.
]=])
set(GAME_MAN_PLAY [=[
The rows and columns of the board of 9 by 9 fields are numbered 1 to 9.
.B Würfeln
throws the three dice, and each ordered pair of two of their numbers names a field on
which a blue stone is set, if it is free.
You answer every throw with two red stones, each of which must touch a red stone along a
row or a column; only the first red stone of a game may go anywhere.
A blue stone whose neighbours are all red is captured, and a free field walled in by red
captures every blue stone that lands in it.
The game ends when no red stone has a free neighbour; the side with more fields wins, red
counting its captures.
The grey shades of the fields show how likely a blue stone is to land there.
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
.I Murrin_.dat
the games won, lost and drawn, the points, the stake and the credit.
]=])
