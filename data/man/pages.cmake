# What the manual pages of the games say beyond their line in cmake/games.cmake: how each
# game is played, the keys that only it has, and its statistics file. Roff, put into
# game.6.in by data/CMakeLists.txt.

set(MAN_PLAY_velmor [=[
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
set(MAN_KEYS_velmor [=[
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
set(MAN_FILES_velmor [=[
Velmor keeps nothing between runs.
]=])

set(MAN_PLAY_varnelle [=[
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
set(MAN_KEYS_varnelle "${MAN_KEYS_velmor}")
set(MAN_FILES_varnelle [=[
Varnelle keeps nothing between runs.
]=])

set(MAN_PLAY_rilo [=[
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
set(MAN_KEYS_rilo [=[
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
set(MAN_FILES_rilo [=[
.TP
.I Rilo_.dat
the games won and lost, the points, the stake and the credit.
]=])

set(MAN_PLAY_kastun [=[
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
set(MAN_KEYS_kastun [=[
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
set(MAN_FILES_kastun [=[
.TP
.I Hurlo_.dat
the games won, lost and drawn, the points, the stake and the credit.
]=])

set(MAN_PLAY_murrin [=[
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
set(MAN_KEYS_murrin "${MAN_KEYS_kastun}")
set(MAN_FILES_murrin [=[
.TP
.I Murrin_.dat
the games won, lost and drawn, the points, the stake and the credit.
]=])

set(MAN_PLAY_zantor [=[
The board is a ring of nine numbered fields around a centre.
After
.B Start
three black stones move round the ring by a fixed rule, and you move your white figure,
Pirk, onto a field to block them.
You lose as soon as the three black stones lie side by side or form an equilateral
triangle, and win when none of them can move.
The texts are German.
]=])
set(MAN_KEYS_zantor [=[
.TP
.B Enter
on the start button starts a game, as Space does.
.TP
.B Arrow keys
walk the cursor round the ring: Right and Down clockwise, Left and Up the other way.
.TP
.B 1 \(en 9, 0
put the cursor on the field that shows that number; 0 on the centre.
.TP
.B Enter, Space
on the ring do what a click on the cursor's field does: Pirk moves there.
.TP
.B F1
shows the rules.
]=])
set(MAN_FILES_zantor [=[
.TP
.I ZANTOR_s.dat
the games won and lost.
]=])

set(MAN_PLAY_olbrun [=[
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
set(MAN_KEYS_olbrun [=[
.TP
.B 0 \(en 9
type your numbers into the focused box.
]=])
set(MAN_FILES_olbrun [=[
.TP
.I Olbrun_.dat
the games won, lost and drawn.
]=])
