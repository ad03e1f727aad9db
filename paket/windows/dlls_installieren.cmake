# At install time: the DLLs the program and the plugins beside it load, found with objdump in
# Qt's and the compiler's folders (MORVEX_DLL_ORDNER) and installed beside the program. A DLL
# found nowhere must be part of Windows: one that mingw-w64 has an import library for
# (MORVEX_WINDOWS_BIBLIOTHEKEN), or one of Windows' API sets. Anything else stops the install,
# since the program would not start. With stripping asked for (cpack), every DLL is stripped.
set(ordner "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# CMake looks for a Windows program's DLLs by their names in lowercase, as Windows would find
# them whatever the case; this file system is not so lenient. A folder of links by those
# names stands for the folders (the first folder wins, as in a search), and the links lead
# back to the files with their own names (Qt6Core.dll).
set(verweise "${MORVEX_DLL_VERWEISE}")
file(REMOVE_RECURSE "${verweise}")
file(MAKE_DIRECTORY "${verweise}")
foreach(dll_ordner IN LISTS MORVEX_DLL_ORDNER)
  file(GLOB dlls LIST_DIRECTORIES false "${dll_ordner}/*.dll")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" name)
    if(NOT EXISTS "${verweise}/${name}")
      file(CREATE_LINK "${dll}" "${verweise}/${name}" SYMBOLIC)
    endif()
  endforeach()
endforeach()
file(GLOB_RECURSE module "${ordner}/*.dll")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${MORVEX_OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${ordner}/morvex.exe"
  MODULES ${module}
  DIRECTORIES "${verweise}"
  RESOLVED_DEPENDENCIES_VAR gefunden
  UNRESOLVED_DEPENDENCIES_VAR fehlend
  CONFLICTING_DEPENDENCIES_PREFIX doppelt)
if(doppelt_FILENAMES)
  message(FATAL_ERROR "Found in more than one folder: ${doppelt_FILENAMES}")
endif()

set(unbekannt)
foreach(dll IN LISTS fehlend)
  string(TOLOWER "${dll}" name)
  string(REGEX REPLACE "\\.dll$" "" name "${name}")
  if(name MATCHES "^(api|ext)-ms-win-")
    continue()
  endif()
  set(bekannt OFF)
  foreach(bibliotheken IN LISTS MORVEX_WINDOWS_BIBLIOTHEKEN)
    if(EXISTS "${bibliotheken}/lib${name}.a")
      set(bekannt ON)
    endif()
  endforeach()
  if(NOT bekannt)
    list(APPEND unbekannt "${dll}")
  endif()
endforeach()
if(unbekannt)
  message(FATAL_ERROR "The program's folder lacks ${unbekannt}: not in ${MORVEX_DLL_ORDNER}, nor part of Windows")
endif()

set(dateien)
foreach(verweis IN LISTS gefunden)
  file(REAL_PATH "${verweis}" datei)
  list(APPEND dateien "${datei}")
endforeach()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE SHARED_LIBRARY FILES ${dateien})
if(CMAKE_INSTALL_DO_STRIP)
  file(GLOB_RECURSE dlls "${ordner}/*.dll")
  foreach(dll IN LISTS dlls)
    execute_process(COMMAND "${MORVEX_STRIP}" --strip-unneeded "${dll}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
