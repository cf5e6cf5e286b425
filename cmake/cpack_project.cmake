# Read by cpack for each package it makes. Without dpkg-shlibdeps CPack writes a .deb that
# names none of the libraries the programs need, and every game fails to start once it is
# installed; without `file` it cannot tell the programs from the data. Either stops it here.
cmake_policy(PUSH)
cmake_policy(SET CMP0109 NEW)  # a tool must be executable, as CPack itself wants it
if(CPACK_GENERATOR STREQUAL "DEB")
  # Looked for unless given on cpack's command line (-D BRENK_FILE=BRENK_FILE-NOTFOUND), as its
  # test gives them missing without taking them off the machine.
  set(_missing)
  if(NOT DEFINED BRENK_DPKG_SHLIBDEPS)
    find_program(BRENK_DPKG_SHLIBDEPS dpkg-shlibdeps)
  endif()
  if(NOT BRENK_DPKG_SHLIBDEPS)
    list(APPEND _missing dpkg-dev)
  endif()
  if(NOT DEFINED BRENK_FILE)
    find_program(BRENK_FILE file)
  endif()
  if(NOT BRENK_FILE)
    list(APPEND _missing file)
  endif()
  if(_missing)
    list(JOIN _missing " " _packages)
    message(FATAL_ERROR "Making the Debian package needs dpkg-shlibdeps and file, which find the "
                        "libraries the games depend on. Install them first:\n"
                        "  sudo apt install ${_packages}")
  endif()
endif()
cmake_policy(POP)
