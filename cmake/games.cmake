# The games, one line each: the game's folder. Everything that lists the games reads this
# list: the build, the install list, the desktop entries and metadata (data/), the manual
# pages, the package's description, the benchmarks, the monkey, the icon, screenshot and fuzz
# tools, ./play and the start script's statistics files. All else about a game is in its
# folder: its description for the kit (<program>_beschreibung.h), spiel.ini with what the
# build, the desktop and the package say of it, and manual.roff, its part of its manual page
# (both read by read_game below). A new game is its folder, its tests and one line here.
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

# A game's spiel.ini holds one key=value a line (a line that starts with # is a comment, one
# that starts with a space goes on with the value above). Its keys, and the variables read_game sets from them:
#   program         GAME_PROGRAM     the program, and its namespace in C++
#   id, name        GAME_ID, _NAME   the application id and the name
#   statistics      GAME_STATISTICS  its statistics file, which earlier versions kept in
#                                    ~/.brenk-games and the start script moves; empty: none
# The C++ takes id, name and statistics from the header the build makes of them,
# <program>_spiel.h (namespace <program>::spiel: id, name and, where there is one,
# statistikdatei, empty where there is none), so the program and the build cannot name two
# different ones; a test compares every description's statistics file with it.
#   bench           GAME_BENCH       its rules benchmark's folder in bench/; empty: none
#   category        GAME_CATEGORY    the desktop category besides Game
#   gambling        GAME_GAMBLING    the AppStream rating of money gambling (none, mild, ...)
#   kind, kinds     GAME_KIND, _KINDS  what the package's description calls one game of its
#                                    kind and more ("betting table", "betting tables")
#   comment, comment_de          GAME_COMMENT_EN, _DE      the desktop entry's comment
#   keywords, keywords_de        GAME_KEYWORDS_EN, _DE     the desktop entry's keywords, a
#                                                          list (comma-separated in the file)
#   description, description_de  GAME_DESCRIPTION_EN, _DE  the metadata's description
# manual.roff holds three parts, each after its marker line .\" part: play, keys, files:
# how the game is played, the keys that only it has, and what it keeps in its data folder
# (GAME_MAN_PLAY, GAME_MAN_KEYS, GAME_MAN_FILES). read_game(folder) also sets GAME_FOLDER; a
# missing file, key or part, or one it does not know, stops the configuration.
set(GAME_KEYS program id name statistics bench category gambling kind kinds comment comment_de
              keywords keywords_de description description_de)
set(GAME_FIELDS PROGRAM ID NAME STATISTICS BENCH CATEGORY GAMBLING KIND KINDS COMMENT_EN
                COMMENT_DE KEYWORDS_EN KEYWORDS_DE DESCRIPTION_EN DESCRIPTION_DE)
set(GAME_FIELDS_MAY_BE_EMPTY STATISTICS BENCH)
macro(read_game folder)
  foreach(_field FOLDER ${GAME_FIELDS} MAN_PLAY MAN_KEYS MAN_FILES)
    unset(GAME_${_field})
  endforeach()
  set(GAME_FOLDER ${folder})
  set(_file ${PROJECT_SOURCE_DIR}/${folder}/spiel.ini)
  if(NOT EXISTS ${_file})
    message(FATAL_ERROR "${folder}: ${folder}/spiel.ini is missing (see cmake/games.cmake)")
  endif()
  # Editing it configures anew.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_file})
  file(READ ${_file} _text)
  string(REGEX REPLACE "(^|\n)#[^\n]*" "\\1" _text "${_text}")
  if(_text MATCHES ";")
    message(FATAL_ERROR "${folder}/spiel.ini: a semicolon would split a value (CMake's lists)")
  endif()
  string(REPLACE "\n" ";" _lines "${_text}")
  set(_field "")
  foreach(_line IN LISTS _lines)
    if("${_line}" STREQUAL "")
      continue()
    elseif(_line MATCHES "^ +(.*)$" AND NOT _field STREQUAL "")
      string(APPEND GAME_${_field} " ${CMAKE_MATCH_1}")
    elseif(_line MATCHES "^([a-z_]+)=(.*)$")
      list(FIND GAME_KEYS "${CMAKE_MATCH_1}" _index)
      if(_index LESS 0)
        message(FATAL_ERROR "${folder}/spiel.ini: no key ${CMAKE_MATCH_1} (see cmake/games.cmake)")
      endif()
      list(GET GAME_FIELDS ${_index} _field)
      if(DEFINED GAME_${_field})
        message(FATAL_ERROR "${folder}/spiel.ini: ${CMAKE_MATCH_1} twice")
      endif()
      set(GAME_${_field} "${CMAKE_MATCH_2}")
    else()
      message(FATAL_ERROR "${folder}/spiel.ini: not a key=value line: ${_line}")
    endif()
  endforeach()
  foreach(_field IN LISTS GAME_FIELDS)
    list(FIND GAME_FIELDS ${_field} _index)
    list(GET GAME_KEYS ${_index} _key)
    if(NOT DEFINED GAME_${_field})
      message(FATAL_ERROR "${folder}/spiel.ini: no ${_key}")
    endif()
    if("${GAME_${_field}}" STREQUAL "" AND NOT _field IN_LIST GAME_FIELDS_MAY_BE_EMPTY)
      message(FATAL_ERROR "${folder}/spiel.ini: ${_key} is empty")
    endif()
  endforeach()
  string(REPLACE "," ";" GAME_KEYWORDS_EN "${GAME_KEYWORDS_EN}")
  string(REPLACE "," ";" GAME_KEYWORDS_DE "${GAME_KEYWORDS_DE}")

  set(_file ${PROJECT_SOURCE_DIR}/${folder}/manual.roff)
  if(NOT EXISTS ${_file})
    message(FATAL_ERROR "${folder}: ${folder}/manual.roff is missing (see cmake/games.cmake)")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_file})
  file(READ ${_file} _text)
  set(_part "\n\\.\\\\\" part: ")
  if(NOT _text MATCHES "${_part}play\n(.+)${_part}keys\n(.+)${_part}files\n(.+)$")
    message(FATAL_ERROR "${folder}/manual.roff: not the three parts play, keys and files, in order")
  endif()
  set(GAME_MAN_PLAY "${CMAKE_MATCH_1}")
  set(GAME_MAN_KEYS "${CMAKE_MATCH_2}")
  set(GAME_MAN_FILES "${CMAKE_MATCH_3}")
  foreach(_field MAN_PLAY MAN_KEYS MAN_FILES)
    string(STRIP "${GAME_${_field}}" GAME_${_field})
    if(GAME_${_field} STREQUAL "")
      message(FATAL_ERROR "${folder}/manual.roff: an empty part")
    endif()
  endforeach()
endmacro()

# The games' folders and programs, in the list's order.
set(GAME_FOLDERS)
set(GAME_PROGRAMS)
foreach(_folder IN LISTS GAME_LIST)
  read_game(${_folder})
  if(GAME_PROGRAM IN_LIST GAME_PROGRAMS)
    message(FATAL_ERROR "${_folder}/spiel.ini: another game is called ${GAME_PROGRAM} already")
  endif()
  list(APPEND GAME_FOLDERS ${GAME_FOLDER})
  list(APPEND GAME_PROGRAMS ${GAME_PROGRAM})
  # What the program needs of spiel.ini, as a header: the id and name it tells Qt (its
  # window's class, which the desktop entry's StartupWMClass names, so that a dock groups the
  # window with its entry) and its statistics file's name.
  foreach(_field ID NAME STATISTICS)
    if(GAME_${_field} MATCHES "[\"\\]")
      message(FATAL_ERROR "${_folder}/spiel.ini: no quotes or backslashes in ${GAME_${_field}}")
    endif()
  endforeach()
  set(_spiel "#pragma once\n\n// Made by the build from ${GAME_FOLDER}/spiel.ini: what the build and the program both\n")
  string(APPEND _spiel "// say of the game.\nnamespace ${GAME_PROGRAM}::spiel {\n\n")
  string(APPEND _spiel "inline constexpr char id[] = \"${GAME_ID}\";\n")
  string(APPEND _spiel "inline constexpr char name[] = \"${GAME_NAME}\";\n")
  string(APPEND _spiel "// Empty: the game keeps no statistics file.\n")
  string(APPEND _spiel "inline constexpr char statistikdatei[] = \"${GAME_STATISTICS}\";\n")
  string(APPEND _spiel "\n}  // namespace ${GAME_PROGRAM}::spiel\n")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/${GAME_PROGRAM}/${GAME_PROGRAM}_spiel.h
       CONTENT "${_spiel}" @ONLY)
endforeach()
# Nothing of the last game stays behind for a reader that forgets read_game.
foreach(_field FOLDER ${GAME_FIELDS} MAN_PLAY MAN_KEYS MAN_FILES)
  unset(GAME_${_field})
endforeach()

# The folders of the games that INSTALLED_GAMES names, in the list's order.
function(installed_game_folders out)
  set(folders)
  foreach(folder program IN ZIP_LISTS GAME_FOLDERS GAME_PROGRAMS)
    if(program IN_LIST INSTALLED_GAMES)
      list(APPEND folders ${folder})
    endif()
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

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
  # <game>_spiel.h, made from spiel.ini
  target_include_directories(${game}_regeln PUBLIC ${CMAKE_BINARY_DIR}/generated/${game})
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

# Every game's file <folder>/<program><suffix> that a tool or the tests build in (a screenshot
# scene, the window maker of the tests), in the list's order, and every game's window library;
# a game without the file stops the configuration, naming what needs it.
function(game_files suffix files_out windows_out needed_by)
  set(files)
  set(windows)
  foreach(folder program IN ZIP_LISTS GAME_FOLDERS GAME_PROGRAMS)
    set(file ${PROJECT_SOURCE_DIR}/${folder}/${program}${suffix})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${program}: ${folder}/${program}${suffix} is missing (${needed_by})")
    endif()
    list(APPEND files ${file})
    list(APPEND windows ${program}_fenster)
  endforeach()
  set(${files_out} ${files} PARENT_SCOPE)
  set(${windows_out} ${windows} PARENT_SCOPE)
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
  set(GAME_STATISTIKDATEIEN)
  set(rules)
  foreach(program IN LISTS GAME_PROGRAMS)
    string(APPEND GAME_INCLUDES "#include \"${program}_beschreibung.h\"\n")
    string(APPEND GAME_KENNUNGEN "    ${program}::kennung,\n")
    string(APPEND GAME_BESCHREIBUNGEN "    &${program}::beschreibung,\n")
    string(APPEND GAME_STATISTIKDATEIEN "    ${program}::spiel::statistikdatei,\n")
    list(APPEND rules ${program}_regeln)
  endforeach()
  string(REGEX REPLACE "\n$" "" GAME_INCLUDES "${GAME_INCLUDES}")
  string(REGEX REPLACE "\n$" "" GAME_KENNUNGEN "${GAME_KENNUNGEN}")
  string(REGEX REPLACE "\n$" "" GAME_BESCHREIBUNGEN "${GAME_BESCHREIBUNGEN}")
  string(REGEX REPLACE "\n$" "" GAME_STATISTIKDATEIEN "${GAME_STATISTIKDATEIEN}")
  set(dir ${CMAKE_BINARY_DIR}/generated)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/alle_spiele.h.in ${dir}/alle_spiele.h @ONLY)
  add_library(alle_spiele INTERFACE)
  target_include_directories(alle_spiele INTERFACE ${dir})
  target_link_libraries(alle_spiele INTERFACE ${rules})
endfunction()
