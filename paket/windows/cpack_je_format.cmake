# Per package: the installer's name, and the zip's name and its readme (the installer has the
# Start menu and the list of installed apps, which say the same).
if(CPACK_GENERATOR STREQUAL "NSIS64")
  set(CPACK_PACKAGE_FILE_NAME "morvex-${CPACK_PACKAGE_VERSION}-setup")
elseif(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME "morvex-${CPACK_PACKAGE_VERSION}-windows")
  set(CPACK_INSTALLED_DIRECTORIES "${CPACK_MORVEX_LIESMICH_ORDNER};.")
endif()
