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
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Seven dice games for three special dice")
# Lines of at most 80 characters, as a terminal shows them.
set(CPACK_PACKAGE_DESCRIPTION
    "Two betting tables (Velmor, Varnelle), three board games played for a stake
(Rilo, Kastun, Murrin), a ring solitaire (Zantor Solo) and a number duel
(Olbrun), all played with the same three special dice, which carry the numbers
1 to 9. Each game has its menu entry under Games, its icon and its manual page.")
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
include(CPack)
