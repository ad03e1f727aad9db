# Finds Qt for Windows in the cache tools/windows/qt.sh builds it into
# (MORVEX_WINDOWS_CACHE, default ~/.cache/morvex-windows): its CMake packages for the
# Windows side, Debian's Qt for the tools that run here (moc, uic, rcc). The programs the
# build runs (the icon's painter) and the tests start under Wine with Qt's DLLs on their path.
if(NOT MORVEX_WINDOWS_QT)
  set(cache "$ENV{MORVEX_WINDOWS_CACHE}")
  if(cache STREQUAL "")
    if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
      set(cache "$ENV{XDG_CACHE_HOME}/morvex-windows")
    else()
      set(cache "$ENV{HOME}/.cache/morvex-windows")
    endif()
  endif()
  # Only a finished build; of several, the newest.
  file(GLOB fertige LIST_DIRECTORIES false "${cache}/qt-*-win64-*/.fertig")
  set(neueste "")
  foreach(datei IN LISTS fertige)
    if(neueste STREQUAL "" OR datei IS_NEWER_THAN neueste)
      set(neueste "${datei}")
    endif()
  endforeach()
  if(neueste STREQUAL "")
    message(FATAL_ERROR "No Qt for Windows in ${cache}: bash tools/windows/qt.sh ${cache} builds it "
                        "(about an hour, once), or set MORVEX_WINDOWS_QT to its prefix.")
  endif()
  get_filename_component(prefix "${neueste}" DIRECTORY)
  set(MORVEX_WINDOWS_QT "${prefix}" CACHE PATH "Qt for Windows (its install prefix)")
endif()
message(STATUS "Qt for Windows: ${MORVEX_WINDOWS_QT}")

list(APPEND CMAKE_FIND_ROOT_PATH "${MORVEX_WINDOWS_QT}")
set(QT_HOST_PATH /usr CACHE PATH "Qt's host tools")
file(GLOB_RECURSE host_info /usr/lib/*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake)
list(GET host_info 0 host_info)
get_filename_component(host_cmake "${host_info}" DIRECTORY)
get_filename_component(host_cmake "${host_cmake}" DIRECTORY)
set(QT_HOST_PATH_CMAKE_DIR "${host_cmake}" CACHE PATH "Debian's Qt CMake packages, for the host tools")
# The Qt tests run offscreen as on Linux and find fonts only in a folder they are given: the
# Liberation fonts, the ones the Linux tests draw with. Without a console Qt would print to the
# Windows debug channel, which ctest does not see.
set(CMAKE_CROSSCOMPILING_EMULATOR env MORVEX_WINEPATH=${MORVEX_WINDOWS_QT}/bin MORVEX_DIENSTE=${MORVEX_DIENSTE}
    QT_FORCE_STDERR_LOGGING=1 QT_QPA_FONTDIR=Z:\\usr\\share\\fonts\\truetype\\liberation2
    bash ${PROJECT_SOURCE_DIR}/tools/windows/wine.sh)
