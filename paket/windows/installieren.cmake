# The program's folder, as the installer and the zip bring it: the program, the DLLs it and
# Qt's platform and style plugins load, found by CMake in Qt's and the compiler's folders, the
# players' guide, and for the zip a short German readme. CPack makes the installer (NSIS64) and the zip from it.
install(TARGETS morvex RUNTIME DESTINATION .)
install(FILES ${MORVEX_WINDOWS_QT}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${MORVEX_WINDOWS_QT}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)

# The compiler's runtime DLLs: the C++ library's folder and the thread library's.
set(laufzeit)
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE pfad OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(pfad "${pfad}" DIRECTORY)
  list(APPEND laufzeit "${pfad}")
endforeach()
find_program(MORVEX_OBJDUMP NAMES x86_64-w64-mingw32-objdump REQUIRED)
# Windows' own DLLs are those mingw-w64 has import libraries for.
find_library(MORVEX_KERNEL32 kernel32 REQUIRED)
get_filename_component(MORVEX_WINDOWS_BIBLIOTHEKEN "${MORVEX_KERNEL32}" DIRECTORY)
install(CODE "
  set(MORVEX_DLL_ORDNER \"${MORVEX_WINDOWS_QT}/bin;${laufzeit}\")
  set(MORVEX_DLL_VERWEISE \"${CMAKE_CURRENT_BINARY_DIR}/dll-namen\")
  set(MORVEX_OBJDUMP \"${MORVEX_OBJDUMP}\")
  set(MORVEX_STRIP \"${CMAKE_STRIP}\")
  set(MORVEX_WINDOWS_BIBLIOTHEKEN \"${MORVEX_WINDOWS_BIBLIOTHEKEN}\")
")
install(SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/dlls_installieren.cmake)

# The package: per user, German, Morvex's own texts and picture (NSIS.template.in beside this).
set(CPACK_GENERATOR NSIS64 ZIP)
set(CPACK_PACKAGE_NAME Morvex)
set(CPACK_PACKAGE_VENDOR "${MORVEX_HERAUSGEBER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Morvex)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Morvex)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Das Brettspiel Brunic gegen den Computer")
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MUI_ICON ${MORVEX_ICO})
set(CPACK_NSIS_MUI_UNIICON ${MORVEX_ICO})
set(CPACK_NSIS_UNINSTALL_NAME Deinstallieren)
set(CPACK_NSIS_DISPLAY_NAME Morvex)
set(CPACK_NSIS_PACKAGE_NAME Morvex)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_BRANDING_TEXT "Morvex ${PROJECT_VERSION}")
set(CPACK_NSIS_MORVEX_VERSION_VIER ${MORVEX_VERSION_VIER})
set(CPACK_NSIS_MORVEX_BILD ${CMAKE_CURRENT_BINARY_DIR}/willkommen.bmp)
set(CPACK_NSIS_MORVEX_BESCHREIBUNG "Das Brettspiel Brunic gegen den Computer")
set(CPACK_MORVEX_LIESMICH_ORDNER ${CMAKE_CURRENT_BINARY_DIR}/liesmich)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cpack_je_format.cmake)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# CPack takes the installer's script from here rather than its own.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR})

# The welcome and finish pages' side picture, in place of NSIS's own: Morvex's icon on white,
# in the size and the bitmap format NSIS shows.
find_program(MORVEX_CONVERT convert REQUIRED)
set(gross ${CMAKE_CURRENT_BINARY_DIR}/symbol-256.png)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/willkommen.bmp
  COMMAND ${MORVEX_CONVERT} -size 164x314 xc:white ( ${gross} -resize 128x128 ) -gravity north -geometry +0+40
          -composite -type truecolor BMP3:willkommen.bmp
  DEPENDS ${gross}
  VERBATIM
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  COMMENT "Drawing the installer's picture")
add_custom_target(morvex-installerbilder ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/willkommen.bmp)

configure_file(LIESMICH.txt.in ${CMAKE_CURRENT_BINARY_DIR}/liesmich/LIESMICH.txt @ONLY NEWLINE_STYLE CRLF)

# The players' guide beside the program, in the installer and the zip: a page the browser shows
# (paket/anleitung_html.cmake says why HTML), reached from the Start menu by an entry of its own.
set(MORVEX_ANLEITUNG ${CMAKE_CURRENT_BINARY_DIR}/Spielanleitung.html)
add_custom_command(
  OUTPUT ${MORVEX_ANLEITUNG}
  COMMAND ${CMAKE_COMMAND} -DQUELLE=${PROJECT_SOURCE_DIR}/docs/spielanleitung.md -DZIEL=${MORVEX_ANLEITUNG}
          -P ${PROJECT_SOURCE_DIR}/paket/anleitung_html.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/spielanleitung.md ${PROJECT_SOURCE_DIR}/paket/anleitung_html.cmake
  COMMENT "Writing the players' guide as HTML")
add_custom_target(morvex-anleitung ALL DEPENDS ${MORVEX_ANLEITUNG})
install(FILES ${MORVEX_ANLEITUNG} DESTINATION .)
include(CPack)
