cmake_minimum_required(VERSION 3.25)
# Builds the Debian package of the build in BUILD_DIR into OUT_DIR and checks
# that its dependencies were found from the linked libraries and that it
# holds the program folder and the link. NEEDED: packages, comma-separated,
# that the linked libraries must bring in. Run with cmake -P.
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B "${OUT_DIR}"
                WORKING_DIRECTORY "${BUILD_DIR}" RESULT_VARIABLE _rc OUTPUT_VARIABLE _log ERROR_VARIABLE _log)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${_log}")
endif()
file(GLOB _debs "${OUT_DIR}/kestrix_*.deb")
list(LENGTH _debs _n)
if(NOT _n EQUAL 1)
  message(FATAL_ERROR "expected one package in ${OUT_DIR}, found: ${_debs}")
endif()
execute_process(COMMAND dpkg-deb -f ${_debs} Depends OUTPUT_VARIABLE _depends)
execute_process(COMMAND dpkg-deb -c ${_debs} OUTPUT_VARIABLE _contents)
set(_failures "")
string(REPLACE "," ";" NEEDED "${NEEDED}")
foreach(library IN LISTS NEEDED)
  if(NOT _depends MATCHES "(^|, )${library} \\(>= ")
    list(APPEND _failures "Depends lacks ${library}: ${_depends}")
  endif()
endforeach()
foreach(entry IN ITEMS "./usr/lib/kestrix/kestrix" "./usr/lib/kestrix/kestrix_web.so"
                       "./usr/lib/kestrix/suggest.htm" "./usr/bin/kestrix -> ../lib/kestrix/kestrix"
                       "./usr/share/applications/${APP_ID}.desktop")
  string(FIND "${_contents}" " ${entry}\n" _at)
  if(_at EQUAL -1)
    list(APPEND _failures "the package lacks ${entry}")
  endif()
endforeach()
if(_failures)
  list(JOIN _failures "\n  " _text)
  message(FATAL_ERROR "The package is not as expected:\n  ${_text}")
endif()
message(STATUS "${_debs}: Depends: ${_depends}")
