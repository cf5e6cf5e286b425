# Installing the games the way desktop games are installed, and packaging them as one .deb.
# INSTALLED_GAMES (the top CMakeLists.txt, from the list of games) names the programs; their
# desktop entries, metadata, icons, manual pages, copyright file and changelog and the start
# script are made by data/.

# Debian keeps games in /usr/games, so the package does; an install into a prefix keeps
# bin/. cpack hands the install scripts GAMES_BINDIR, which the destinations read when they
# run, so one build tree serves both.
set(CPACK_CUSTOM_INSTALL_VARIABLES GAMES_BINDIR=games)
install(CODE "if(NOT DEFINED GAMES_BINDIR)
  set(GAMES_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
endif()")
foreach(game IN LISTS INSTALLED_GAMES)
  install(TARGETS ${game} RUNTIME DESTINATION \${GAMES_BINDIR})
endforeach()
install(PROGRAMS ${CMAKE_BINARY_DIR}/data/brenk-games-start DESTINATION \${GAMES_BINDIR})

# Installing and packaging take what the build made; without this, cpack would first build
# the whole tree again, one file at a time.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME brenk-games)
set(CPACK_PACKAGE_VENDOR "The Brenk games team")
set(CPACK_PACKAGE_CONTACT "The Brenk games team <games@brenkgames.org>")
string(SUBSTRING "${GAMES_IN_WORDS_EN}" 0 1 _first)
string(TOUPPER "${_first}" _first)
string(SUBSTRING "${GAMES_IN_WORDS_EN}" 1 -1 _rest)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${_first}${_rest} dice games for three special dice")

# The description names the games by kind, as each game's spiel.ini calls it, a kind where
# its first game stands: "Two betting tables (Velmor, Varnelle), three board games played
# for a stake (...), a ring solitaire (...) and ...".
installed_game_folders(installed)
set(_kinds)
foreach(_folder IN LISTS installed)
  read_game(${_folder})
  string(MAKE_C_IDENTIFIER "${GAME_KIND}" _kind)
  if(NOT _kind IN_LIST _kinds)
    list(APPEND _kinds ${_kind})
    set(_one_${_kind} "${GAME_KIND}")
    set(_more_${_kind} "${GAME_KINDS}")
    set(_names_${_kind})
  endif()
  list(APPEND _names_${_kind} "${GAME_NAME}")
endforeach()
set(_parts)
foreach(_kind IN LISTS _kinds)
  list(LENGTH _names_${_kind} _count)
  list(JOIN _names_${_kind} ", " _names)
  if(_count EQUAL 1)
    set(_what "${_one_${_kind}}")
    if(_what MATCHES "^[aeiou]")
      set(_what "an ${_what}")
    else()
      set(_what "a ${_what}")
    endif()
  else()
    math(EXPR _count "${_count} - 1")
    list(GET NUMBER_WORDS_EN ${_count} _number)
    set(_what "${_number} ${_more_${_kind}}")
  endif()
  list(APPEND _parts "${_what} (${_names})")
endforeach()
list(POP_BACK _parts _last)
list(JOIN _parts ", " _text)
if(_text)
  string(APPEND _text " and ")
endif()
string(APPEND _text "${_last}, all played with the same three special dice, which carry the "
       "numbers 1 to 9. Each game has its menu entry under Games, its icon and its manual page.")
string(SUBSTRING "${_text}" 0 1 _first)
string(TOUPPER "${_first}" _first)
string(SUBSTRING "${_text}" 1 -1 _rest)
# Lines of at most 80 characters, as a terminal shows them with the space that the control
# file puts before each.
string(REPLACE " " ";" _words "${_first}${_rest}")
set(CPACK_PACKAGE_DESCRIPTION "")
set(_line "")
foreach(_word IN LISTS _words)
  string(LENGTH "${_line} ${_word}" _length)
  if("${_line}" STREQUAL "")
    set(_line "${_word}")
  elseif(_length GREATER 79)
    string(APPEND CPACK_PACKAGE_DESCRIPTION "${_line}\n")
    set(_line "${_word}")
  else()
    string(APPEND _line " ${_word}")
  endif()
endforeach()
string(APPEND CPACK_PACKAGE_DESCRIPTION "${_line}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY brenk-games)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs draw their texts in these faces; without fonts Qt shows no text at all.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
# Qt's own texts (a text box's context menu) in German; without it they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_project.cmake)
include(CPack)
