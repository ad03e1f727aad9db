# The guide's HTML writer on a sample of every kind of line it knows, against the page it must give:
#   cmake -DWANDLER=paket/anleitung_html.cmake -DPROBE=probe.md -DERWARTET=probe.html -DZIEL=out.html -P pruefen.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLE=${PROBE} -DZIEL=${ZIEL} -P ${WANDLER} COMMAND_ERROR_IS_FATAL ANY)
file(READ "${ZIEL}" ist)
file(READ "${ERWARTET}" soll)
if(NOT ist STREQUAL soll)
  message(FATAL_ERROR "${ZIEL} differs from ${ERWARTET}:\n${ist}")
endif()
