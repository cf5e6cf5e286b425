# cmake -DLUPDATE=... -DSOURCE_DIR=... -DCATALOGUE=... -DWORK=... -DFOLDERS=a;b -P katalog_pruefen.cmake
# The catalogue holds exactly the texts the code marks, each translated: lupdate, run over a
# copy, adds what the code marks and the copy lacks (as unfinished) and keeps what the code
# no longer marks (as vanished or obsolete).
file(MAKE_DIRECTORY ${WORK})
get_filename_component(_name ${CATALOGUE} NAME)
set(_copy ${WORK}/${_name})
file(COPY_FILE ${CATALOGUE} ${_copy})
execute_process(COMMAND ${LUPDATE} -silent -locations none -extensions cpp,h -source-language de
                        ${FOLDERS} -ts ${_copy}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${_result}")
endif()
file(READ ${_copy} _text)
set(_faults)
foreach(_kind unfinished vanished obsolete)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"${_kind}\""
         _found "${_text}")
  foreach(_message IN LISTS _found)
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" _source "${_message}")
    string(SUBSTRING "${_source}" 0 70 _source)
    if(_kind STREQUAL "unfinished")
      string(APPEND _faults "\n  marked in the code, not translated in ${_name}: ${_source}")
    else()
      string(APPEND _faults "\n  in ${_name}, no longer marked in the code: ${_source}")
    endif()
  endforeach()
endforeach()
if(_faults)
  message(FATAL_ERROR "${_name} and the marked texts differ (cmake --build <build> --target lupdate):${_faults}")
endif()
