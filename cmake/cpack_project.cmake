# Read by cpack for each package it makes. Without dpkg-shlibdeps CPack writes a .deb that
# names none of the libraries the programs need, and every game fails to start once it is
# installed; without `file` it cannot tell the programs from the data. Either stops it here.
cmake_policy(PUSH)
cmake_policy(SET CMP0109 NEW)  # a tool must be executable, as CPack itself wants it
if(CPACK_GENERATOR STREQUAL "DEB")
  set(_missing)
  find_program(_shlibdeps dpkg-shlibdeps)
  if(NOT _shlibdeps)
    list(APPEND _missing dpkg-dev)
  endif()
  find_program(_file file)
  if(NOT _file)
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
