# The catalogues: translations/brenk-games_<language>.ts, one file a language, each built into
# a .qm by Qt's lrelease (Debian's qt6-l10n-tools) and installed beside the programs' data.
# The texts are held in German in the code and marked (common/regeln/text.h); German needs no
# catalogue. `cmake --build build --target lupdate` brings every catalogue up to the texts
# the code marks.
set(_qt_bin "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
find_program(LRELEASE lrelease HINTS ${_qt_bin} /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(LUPDATE lupdate HINTS ${_qt_bin} /usr/lib/qt6/bin NO_DEFAULT_PATH)
if(NOT LRELEASE OR NOT LUPDATE)
  message(FATAL_ERROR "lrelease and lupdate are missing: apt-get install qt6-l10n-tools")
endif()

# Where the marked texts are: the kit and the games, not the tests.
set(TRANSLATED_FOLDERS common ${GAME_FOLDERS})
set(_marked)
foreach(_folder IN LISTS TRANSLATED_FOLDERS)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${_folder}/*.cpp
       ${PROJECT_SOURCE_DIR}/${_folder}/*.h)
  list(APPEND _marked ${_files})
endforeach()
# The About window's line on each game is its desktop entry's comment, which the build takes
# from spiel.ini into a header of its own.
set(MARKED_GENERATED ${CMAKE_BINARY_DIR}/common/hilfe/hilfe_daten.h)
list(APPEND _marked ${PROJECT_SOURCE_DIR}/common/hilfe/hilfe_daten.h.in)
set(LUPDATE_ARGUMENTS -silent -locations none -no-obsolete -extensions cpp,h
                      -source-language de ${TRANSLATED_FOLDERS} ${MARKED_GENERATED})

set(TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/translations)
file(GLOB CATALOGUES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/brenk-games_*.ts)
set(_qms)
foreach(_ts IN LISTS CATALOGUES)
  get_filename_component(_name ${_ts} NAME_WE)
  set(_qm ${TRANSLATIONS_DIR}/${_name}.qm)
  add_custom_command(OUTPUT ${_qm} COMMAND ${CMAKE_COMMAND} -E make_directory ${TRANSLATIONS_DIR}
                     COMMAND ${LRELEASE} -silent ${_ts} -qm ${_qm} DEPENDS ${_ts}
                     COMMENT "Catalogue ${_name}.qm")
  list(APPEND _qms ${_qm})
endforeach()
add_custom_target(translations ALL DEPENDS ${_qms})
install(FILES ${_qms} DESTINATION ${CMAKE_INSTALL_DATADIR}/brenk-games/translations)

add_custom_target(lupdate COMMAND ${LUPDATE} ${LUPDATE_ARGUMENTS} -ts ${CATALOGUES}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM
                  COMMENT "Catalogues brought up to the marked texts")

# For the tests: a catalogue of every marked text wrapped in ⟦ ⟧, made from the code itself,
# so a window showing a text that is not looked up shows it bare. It stands beside the real
# ones in the build tree (a desktop asking for "qps" gets it) and is never installed.
if(BUILD_TESTING)
  set(PSEUDO_DIR ${CMAKE_BINARY_DIR}/translations-pseudo)
  set(_pseudo_ts ${PSEUDO_DIR}/marked.ts)
  set(PSEUDO_CATALOGUE ${TRANSLATIONS_DIR}/brenk-games_qps.qm)
  add_custom_command(
    OUTPUT ${PSEUDO_CATALOGUE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PSEUDO_DIR} ${TRANSLATIONS_DIR}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${_pseudo_ts}
    COMMAND ${LUPDATE} ${LUPDATE_ARGUMENTS} -ts ${_pseudo_ts}
    COMMAND ${CMAKE_COMMAND} -DTS=${_pseudo_ts} -P ${PROJECT_SOURCE_DIR}/cmake/pseudo_catalogue.cmake
    COMMAND ${LRELEASE} -silent ${_pseudo_ts} -qm ${PSEUDO_CATALOGUE}
    DEPENDS ${_marked} ${PROJECT_SOURCE_DIR}/cmake/pseudo_catalogue.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM
    COMMENT "Pseudo-catalogue of the marked texts")
  add_custom_target(pseudo_catalogue ALL DEPENDS ${PSEUDO_CATALOGUE})
endif()
