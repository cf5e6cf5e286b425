# The games, one line each. Everything that lists the games reads this list: the build, the
# install list, the desktop entries and metadata (data/), the manual pages, the benchmarks,
# the monkey, the icon and screenshot tools, ./play and the start script's statistics files.
# A new game is its folder, its tests and one line here.
#
# folder | program | application id | name | statistics file (kept in ~/.brenk-games by
# earlier versions; empty when the game keeps none) | folder of its rules benchmark in bench/
# (empty when it has none) | desktop category | money gambling | English comment | German
# comment | English keywords | German keywords (comma-separated) | English description |
# German description
#
# ./play and bench/run read the lines between "set(GAME_LIST" and ")" with awk: keep one game
# to a line, in double quotes, fields apart by "|".
set(GAME_LIST
  "velmor|velmor|org.brenkgames.Velmor|Velmor||tische|BoardGame|mild|A betting table like roulette, for three special dice|Ein Spieltisch wie beim Roulette, für drei besondere Würfel|dice,roulette,betting,casino|Würfel,Roulette,Spieltisch,Einsatz|Lay chips on 35 fields in seven areas: sums of two dice, single numbers, doubles, the sum of all three, sequences and triples. The bank pays every winning field a multiple of its stake.|Setzen Sie Jetons auf 35 Felder in sieben Bereichen: Summen zweier Würfel, einzelne Zahlen, Pasche, die Summe aller drei, Folgen und Tinns. Die Bank zahlt jedem gewinnenden Feld ein Vielfaches seines Einsatzes."
  "varnelle|varnelle|org.brenkgames.Varnelle|Varnelle||tische|BoardGame|mild|A betting table of 81 number pairs, for three special dice|Ein Spieltisch mit 81 Zahlenpaaren, für drei besondere Würfel|dice,betting,casino,table|Würfel,Spieltisch,Einsatz,Zahlenpaare|Lay chips on the 81 fields of a 9 × 9 grid, every field a pair of numbers. A field wins when one or both of its numbers are thrown.|Setzen Sie Jetons auf die 81 Felder eines Gitters von 9 × 9, jedes Feld ein Zahlenpaar. Ein Feld gewinnt, wenn eine oder beide seiner Zahlen fallen."
  "rilo|rilo|org.brenkgames.Rilo|Rilo|Rilo_.dat|rilo|BoardGame|mild|Lead the red piece across the board past the blue stones|Führen Sie den roten Stein über das Brett, vorbei an den blauen Steinen|dice,board,race,stake|Würfel,Brett,Einsatz,Steine|Your red piece must cross a board of 9 × 9 fields while nine blue stones come down their columns, one field for each number the dice throw. Play for points and for a stake.|Ihr roter Stein muss ein Brett von 9 × 9 Feldern überqueren, während neun blaue Steine ihre Reihen herabkommen, ein Feld für jede gewürfelte Zahl. Gespielt wird um Punkte und um einen Einsatz."
  "kastun|kastun|org.brenkgames.Kastun|Kastun|Hurlo_.dat|kastun|BoardGame|mild|Five red stones in a line against the dice's four blue|Fünf rote Steine in einer Linie gegen vier blaue der Würfel|dice,board,connect,stake|Würfel,Brett,Einsatz,Steine|The board fills from the bottom: the dice drop a blue stone into the column of each number thrown, and you set two red stones a turn. Five red in a line win, four blue in a line lose.|Das Brett füllt sich von unten: die Würfel setzen in die Spalte jeder gewürfelten Zahl einen blauen Stein, und Sie setzen zwei rote Steine je Zug. Fünf rote in einer Linie gewinnen, vier blaue in einer Linie verlieren."
  "murrin|murrin|org.brenkgames.Murrin|Murrin|Murrin_.dat|murrin|BoardGame|mild|A territory game against the dice|Ein Gebietsspiel gegen die Würfel|dice,board,territory,stake|Würfel,Brett,Gebiet,Einsatz|The dice set up to six blue stones a throw, and you answer with two red stones that must touch your group. Blue stones walled in by red are captured, and the side with more fields wins.|Die Würfel setzen bis zu sechs blaue Steine je Wurf, und Sie antworten mit zwei roten Steinen, die Ihre Gruppe berühren müssen. Von Rot eingeschlossene blaue Steine werden geschlagen, und die Seite mit mehr Feldern gewinnt."
  "zantor|zantor|org.brenkgames.ZantorSolo|Zantor Solo|ZANTOR_s.dat|zantor|LogicGame|none|A ring solitaire: keep three black stones apart|Ein Ring-Solitär: halten Sie drei schwarze Steine auseinander|solitaire,puzzle,ring,dice|Solitär,Denkspiel,Ring,Würfel|Three black stones move round a ring of nine numbered fields by a fixed rule. Move your white figure so that they never lie side by side or form an equilateral triangle.|Drei schwarze Steine ziehen nach fester Regel um einen Ring aus neun nummerierten Feldern. Ziehen Sie Ihre weiße Figur so, dass sie nie nebeneinander liegen oder ein gleichseitiges Dreieck bilden."
  "olbrun|olbrun|org.brenkgames.Olbrun|Olbrun|Olbrun_.dat||LogicGame|none|A duel of three numbers that sum to ten|Ein Duell dreier Zahlen mit der Summe zehn|numbers,duel,puzzle,dice|Zahlen,Duell,Denkspiel,Würfel|You and the computer each choose three numbers that sum to ten. Every number is compared with every number of the other side, and the side that wins more comparisons wins the game.|Sie und der Computer wählen je drei Zahlen mit der Summe zehn. Jede Zahl wird mit jeder Zahl der anderen Seite verglichen, und die Seite, die mehr Vergleiche gewinnt, gewinnt das Spiel."
)

# Sets GAME_FOLDER, GAME_PROGRAM, GAME_ID, ... from one line of GAME_LIST.
macro(read_game row)
  string(REPLACE "|" ";" _fields "${row}")
  list(LENGTH _fields _count)
  if(NOT _count EQUAL 14)
    message(FATAL_ERROR "cmake/games.cmake: a line of GAME_LIST has ${_count} fields, not 14: ${row}")
  endif()
  list(GET _fields 0 GAME_FOLDER)
  list(GET _fields 1 GAME_PROGRAM)
  list(GET _fields 2 GAME_ID)
  list(GET _fields 3 GAME_NAME)
  list(GET _fields 4 GAME_STATISTICS)
  list(GET _fields 5 GAME_BENCH)
  list(GET _fields 6 GAME_CATEGORY)
  list(GET _fields 7 GAME_GAMBLING)
  list(GET _fields 8 GAME_COMMENT_EN)
  list(GET _fields 9 GAME_COMMENT_DE)
  list(GET _fields 10 GAME_KEYWORDS_EN)
  list(GET _fields 11 GAME_KEYWORDS_DE)
  list(GET _fields 12 GAME_DESCRIPTION_EN)
  list(GET _fields 13 GAME_DESCRIPTION_DE)
endmacro()

# The games' folders and programs, in the list's order.
set(GAME_FOLDERS)
set(GAME_PROGRAMS)
foreach(_row IN LISTS GAME_LIST)
  read_game("${_row}")
  list(APPEND GAME_FOLDERS ${GAME_FOLDER})
  list(APPEND GAME_PROGRAMS ${GAME_PROGRAM})
  # The program tells Qt the same id and name as the list (its window's class, which the
  # desktop entry's StartupWMClass names, so that a dock groups the window with its entry).
  set(_beschreibung_h ${PROJECT_SOURCE_DIR}/${GAME_FOLDER}/${GAME_PROGRAM}_beschreibung.h)
  if(NOT EXISTS ${_beschreibung_h})
    message(FATAL_ERROR "${GAME_PROGRAM}: ${_beschreibung_h} is missing")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_beschreibung_h})
  file(READ ${_beschreibung_h} _beschreibung)
  string(REPLACE "." "\\." _id_pattern "${GAME_ID}")
  if(NOT _beschreibung MATCHES "\"${_id_pattern}\",[ \n]*\"${GAME_NAME}\"")
    message(FATAL_ERROR "${GAME_PROGRAM}_beschreibung.h names another id or name than ${GAME_ID}, ${GAME_NAME}")
  endif()
endforeach()
# Nothing of the last line stays behind for a reader that forgets read_game.
foreach(_field FOLDER PROGRAM ID NAME STATISTICS BENCH CATEGORY GAMBLING COMMENT_EN COMMENT_DE
               KEYWORDS_EN KEYWORDS_DE DESCRIPTION_EN DESCRIPTION_DE)
  unset(GAME_${_field})
endforeach()

# Helpers so that every game folder and every test folder reads alike.

# A library of pure rules: it links no Qt, so an #include <Q...> fails to compile.
function(add_rules_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

# A game: its rules library (<game>_regeln, no Qt), its windows library
# (<game>_fenster) and the program itself, built from main.cpp.
function(add_game game)
  cmake_parse_arguments(ARG "" "" "RULES;RULES_LIBS;WINDOWS;WINDOW_LIBS" ${ARGN})
  # The game's folder holds only its own code, never tests.
  add_compile_options(${PRODUCTION_WARNINGS})
  add_rules_library(${game}_regeln SOURCES ${ARG_RULES} LIBS kit_regeln kit_beschreibung ${ARG_RULES_LIBS})
  if(ARG_WINDOWS)
    add_library(${game}_fenster STATIC ${ARG_WINDOWS})
    target_include_directories(${game}_fenster PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${game}_fenster PUBLIC ${game}_regeln kit_toolkit_fenster ${ARG_WINDOW_LIBS})
    add_executable(${game} main.cpp)
    target_link_libraries(${game} PRIVATE ${game}_fenster)
  endif()
endfunction()

# A test program of GoogleTest cases; with QT it also gets a QApplication on the
# offscreen platform (see tests/support/qt_main.cpp).
function(add_suite name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE test_support_qt ${ARG_LIBS})
  else()
    target_link_libraries(${name} PRIVATE test_support GTest::gtest_main ${ARG_LIBS})
  endif()
  # Names as the parameters' name generators give them, never the values printed as bytes.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# The games' registry for the tools that need every game at once (the icons): a header made
# from the list that names every game's description, and a target that brings it with every
# game's rules library.
function(add_game_registry)
  set(GAME_INCLUDES)
  set(GAME_KENNUNGEN)
  set(GAME_BESCHREIBUNGEN)
  set(rules)
  foreach(program IN LISTS GAME_PROGRAMS)
    string(APPEND GAME_INCLUDES "#include \"${program}_beschreibung.h\"\n")
    string(APPEND GAME_KENNUNGEN "    ${program}::kennung,\n")
    string(APPEND GAME_BESCHREIBUNGEN "    &${program}::beschreibung,\n")
    list(APPEND rules ${program}_regeln)
  endforeach()
  string(REGEX REPLACE "\n$" "" GAME_INCLUDES "${GAME_INCLUDES}")
  string(REGEX REPLACE "\n$" "" GAME_KENNUNGEN "${GAME_KENNUNGEN}")
  string(REGEX REPLACE "\n$" "" GAME_BESCHREIBUNGEN "${GAME_BESCHREIBUNGEN}")
  set(dir ${CMAKE_BINARY_DIR}/generated)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/alle_spiele.h.in ${dir}/alle_spiele.h @ONLY)
  add_library(alle_spiele INTERFACE)
  target_include_directories(alle_spiele INTERFACE ${dir})
  target_link_libraries(alle_spiele INTERFACE ${rules})
endfunction()
