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
  add_rules_library(${game}_regeln SOURCES ${ARG_RULES} LIBS kit_regeln ${ARG_RULES_LIBS})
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
