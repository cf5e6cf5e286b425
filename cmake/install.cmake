# Installing the games the way desktop games are installed, and packaging them as one .deb.
# INSTALLED_GAMES (the top CMakeLists.txt) names the programs; their desktop entries,
# metadata and icons are installed by data/.
foreach(game IN LISTS INSTALLED_GAMES)
  install(TARGETS ${game} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brenk-games)

# Installing and packaging take what the build made; without this, cpack would first build
# the whole tree again, one file at a time.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME brenk-games)
set(CPACK_PACKAGE_VENDOR "The Brenk games team")
set(CPACK_PACKAGE_CONTACT "The Brenk games team <games@brenkgames.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Seven dice games for three special dice")
set(CPACK_PACKAGE_DESCRIPTION
    "Two betting tables (Velmor, Varnelle), three board games played for a stake (Rilo, \
Kastun, Murrin), a ring solitaire (Zantor Solo) and a number duel (Olbrun), all played with \
the same three special dice.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY brenk-games)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs draw their texts in these faces; without fonts Qt shows no text at all.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
