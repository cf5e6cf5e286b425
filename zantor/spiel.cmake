# Zantor Solo as the build, the desktop, the package and the manual know it, read by read_game
# (cmake/games.cmake, which says what each field is for).
set(GAME_PROGRAM zantor)
set(GAME_ID org.brenkgames.ZantorSolo)
set(GAME_NAME "Zantor Solo")
set(GAME_STATISTICS ZANTOR_s.dat)
set(GAME_BENCH zantor)
set(GAME_CATEGORY LogicGame)
set(GAME_GAMBLING none)
set(GAME_KIND "ring solitaire" "ring solitaires")
set(GAME_COMMENT_EN "A ring solitaire: keep three black stones apart")
set(GAME_COMMENT_DE "Ein Ring-Solitär: halten Sie drei schwarze Steine auseinander")
set(GAME_KEYWORDS_EN solitaire puzzle ring dice)
set(GAME_KEYWORDS_DE Solitär Denkspiel Ring Würfel)
set(GAME_DESCRIPTION_EN [=[
Three black stones move round a ring of nine numbered fields by a fixed rule. Move your white
figure so that they never lie side by side or form an equilateral triangle.
]=])
set(GAME_DESCRIPTION_DE [=[
Drei schwarze Steine ziehen nach fester Regel um einen Ring aus neun nummerierten Feldern.
Ziehen Sie Ihre weiße Figur so, dass sie nie nebeneinander liegen oder ein gleichseitiges
Dreieck bilden.
]=])
set(GAME_MAN_PLAY [=[
The board is a ring of nine numbered fields around a centre.
After
.B Start
three black stones move round the ring by a fixed rule, and you move your white figure,
Pirk, onto a field to block them.
You lose as soon as the three black stones lie side by side or form an equilateral
triangle, and win when none of them can move.
The texts are German.
]=])
set(GAME_MAN_KEYS [=[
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
set(GAME_MAN_FILES [=[
.TP
.I ZANTOR_s.dat
the games won and lost.
]=])
