# Debian's hardening for the programs a player runs: fortified libc calls, the stack
# protector, read-only relocations bound at start (relro, bind-now) and position-independent
# programs, as `dpkg-buildflags` gives them to every Debian package. The flags come from
# dpkg-buildflags where dpkg-dev is installed, else from the same list written here, so a
# machine with only ./play's packages builds the same programs. The build type keeps its own
# optimisation and debug information (-O2 and -g are dropped), and fortifying needs an
# optimised build, so debug builds take only the linker's part, and so do sanitizer and fuzzer
# builds, whose own checks stand in for the fortified functions.
#
# Fortify level 3 in place of Debian 12's 2: at level 2 the compiler proves the bounds of every
# call these programs make at compile time, so none goes through a checked function (lintian:
# hardening-no-fortify-functions); level 3 (GCC 12, glibc 2.36) also checks the sizes known
# only at run time, as Debian 13's dpkg-buildflags does.
set(HARDENING_COMPILE -D_FORTIFY_SOURCE=3 -fstack-protector-strong -Wformat -Werror=format-security)
set(HARDENING_LINK -Wl,-z,relro -Wl,-z,now)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${_kind}
                    OUTPUT_VARIABLE _out OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${_kind} failed")
    endif()
    separate_arguments(_out UNIX_COMMAND "${_out}")
    # -Wdate-time only warns about __DATE__, which no file uses; the prefix map is made from
    # the folder configure ran in, not the source tree.
    list(FILTER _out EXCLUDE REGEX "^(-O[0-9s]?|-g[0-9]*|-ffile-prefix-map=.*|-Wdate-time)$")
    list(TRANSFORM _out REPLACE "^-D_FORTIFY_SOURCE=2$" "-D_FORTIFY_SOURCE=3")
    set(_flags_${_kind} ${_out})
  endforeach()
  set(HARDENING_COMPILE ${_flags_CPPFLAGS} ${_flags_CXXFLAGS})
  set(HARDENING_LINK ${_flags_LDFLAGS})
endif()

if(NOT SANITIZE AND NOT BUILD_FUZZERS)
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${HARDENING_COMPILE}>")
endif()
add_link_options(${HARDENING_LINK})
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
