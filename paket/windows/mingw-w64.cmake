# Cross compiling for 64-bit Windows with Debian's mingw-w64 compilers, the posix
# thread model (std::thread and std::mutex need it; Qt for Windows is built with it too).
# Programs built here run on Linux under Wine: tools/windows/wine.sh is the emulator
# through which CMake and CTest start them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and CMake packages only from the target's folders and from the prefixes
# the caller names in CMAKE_FIND_ROOT_PATH (the cross-built Qt and GoogleTest), never
# the Linux ones in /usr; programs (moc, uic, rcc) are the host's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A caller may give its own, e.g. one that puts Qt's DLLs on the path (the Windows presets find Qt and set one).
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/../../tools/windows/wine.sh)
endif()
