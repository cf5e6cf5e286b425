# The games, one line each: the game's folder. Everything that lists the games reads this
# list: the build, the install list, the desktop entries and metadata (data/), the manual
# pages, the package's description, the benchmarks, the monkey, the icon, screenshot and fuzz
# tools, ./play and the start script's statistics files. All else about a game is in its
# folder: its description for the kit (<program>_beschreibung.h), and spiel.cmake with what
# the build, the desktop, the package and the manual say of it (read by read_game below). A
# new game is its folder, its tests and one line here.
#
# ./play, bench/run and tools/games.sh read the lines between "set(GAME_LIST" and ")" with
# awk: keep one folder to a line.
set(GAME_LIST
  velmor
  varnelle
  rilo
  kastun
  murrin
  zantor
  olbrun
)

# What a game's spiel.cmake sets, each as set(GAME_<field> ...):
#   PROGRAM         the program, and its namespace in C++
#   ID, NAME        the application id and the name (as <program>_beschreibung.h has them)
#   STATISTICS      its statistics file, which earlier versions kept in ~/.brenk-games and
#                   the start script moves; empty when the game keeps none
#   BENCH           the folder of its rules benchmark in bench/; empty when it has none
#   CATEGORY        the desktop category besides Game
#   GAMBLING        the AppStream rating of money gambling: none, mild, moderate, intense
#   KIND            what the package's description calls it: one, and more than one
#                   ("betting table" "betting tables"); games of one kind stand together
#   COMMENT_EN, COMMENT_DE          the desktop entry's comment, the metadata's summary
#   KEYWORDS_EN, KEYWORDS_DE        the desktop entry's keywords, a list
#   DESCRIPTION_EN, DESCRIPTION_DE  the metadata's description, one paragraph
#   MAN_PLAY, MAN_KEYS, MAN_FILES   roff for the manual page: how it is played, the keys
#                   only it has, and what it keeps in its data folder
# read_game(folder) sets GAME_FOLDER and these from the game's spiel.cmake; a missing file or
# field stops the configuration.
set(GAME_FIELDS PROGRAM ID NAME STATISTICS BENCH CATEGORY GAMBLING KIND COMMENT_EN COMMENT_DE
                KEYWORDS_EN KEYWORDS_DE DESCRIPTION_EN DESCRIPTION_DE MAN_PLAY MAN_KEYS MAN_FILES)
set(GAME_FIELDS_MAY_BE_EMPTY STATISTICS BENCH)
macro(read_game folder)
  foreach(_field IN LISTS GAME_FIELDS)
    unset(GAME_${_field})
  endforeach()
  set(GAME_FOLDER ${folder})
  set(_spiel ${PROJECT_SOURCE_DIR}/${folder}/spiel.cmake)
  if(NOT EXISTS ${_spiel})
    message(FATAL_ERROR "${folder}: ${folder}/spiel.cmake is missing (see cmake/games.cmake)")
  endif()
  include(${_spiel})
  foreach(_field IN LISTS GAME_FIELDS)
    if(NOT DEFINED GAME_${_field})
      message(FATAL_ERROR "${folder}/spiel.cmake sets no GAME_${_field}")
    endif()
    if("${GAME_${_field}}" STREQUAL "" AND NOT _field IN_LIST GAME_FIELDS_MAY_BE_EMPTY)
      message(FATAL_ERROR "${folder}/spiel.cmake leaves GAME_${_field} empty")
    endif()
  endforeach()
  # A description is written over several lines; the metadata holds it as one.
  foreach(_field DESCRIPTION_EN DESCRIPTION_DE)
    string(REPLACE "\n" " " GAME_${_field} "${GAME_${_field}}")
    string(STRIP "${GAME_${_field}}" GAME_${_field})
  endforeach()
endmacro()

# The games' folders and programs, in the list's order.
set(GAME_FOLDERS)
set(GAME_PROGRAMS)
foreach(_folder IN LISTS GAME_LIST)
  read_game(${_folder})
  if(GAME_PROGRAM IN_LIST GAME_PROGRAMS)
    message(FATAL_ERROR "${_folder}/spiel.cmake: another game is called ${GAME_PROGRAM} already")
  endif()
  list(APPEND GAME_FOLDERS ${GAME_FOLDER})
  list(APPEND GAME_PROGRAMS ${GAME_PROGRAM})
  # The program tells Qt the same id and name as spiel.cmake (its window's class, which the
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
# Nothing of the last game stays behind for a reader that forgets read_game.
foreach(_field FOLDER ${GAME_FIELDS})
  unset(GAME_${_field})
endforeach()

# The number of games in words, for the texts that count them ("one of the seven Brenk
# dice games"): GAMES_IN_WORDS_EN, GAMES_IN_WORDS_DE, from NUMBER_WORDS_EN and _DE.
list(LENGTH GAME_LIST _count)
set(NUMBER_WORDS_EN one two three four five six seven eight nine ten eleven twelve)
set(NUMBER_WORDS_DE ein zwei drei vier fünf sechs sieben acht neun zehn elf zwölf)
list(LENGTH NUMBER_WORDS_EN _most)
if(_count GREATER _most)
  message(FATAL_ERROR "cmake/games.cmake: the texts count the games in words up to ${_most}")
endif()
math(EXPR _count "${_count} - 1")
list(GET NUMBER_WORDS_EN ${_count} GAMES_IN_WORDS_EN)
list(GET NUMBER_WORDS_DE ${_count} GAMES_IN_WORDS_DE)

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
# (<game>_fenster) and the program itself, built from main.cpp (<game>_main, which the
# start-up benchmark links as well, so that it times the program's own start).
function(add_game game)
  cmake_parse_arguments(ARG "" "" "RULES;RULES_LIBS;WINDOWS;WINDOW_LIBS" ${ARGN})
  # The game's folder holds only its own code, never tests.
  add_compile_options(${PRODUCTION_WARNINGS})
  add_rules_library(${game}_regeln SOURCES ${ARG_RULES} LIBS kit_regeln kit_beschreibung ${ARG_RULES_LIBS})
  if(ARG_WINDOWS)
    add_library(${game}_fenster STATIC ${ARG_WINDOWS})
    target_include_directories(${game}_fenster PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${game}_fenster PUBLIC ${game}_regeln kit_toolkit_fenster ${ARG_WINDOW_LIBS})
    add_library(${game}_main OBJECT main.cpp)
    target_link_libraries(${game}_main PUBLIC ${game}_fenster)
    add_executable(${game})
    target_link_libraries(${game} PRIVATE ${game}_main)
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
