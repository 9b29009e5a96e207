# The Windows layout: the programs and the data packs in one folder, where the programs look for their
# data. `cpack -G NSIS` makes a per-user installer of it and `cpack -G ZIP` a
# portable archive; no man pages, desktop entries or icon trees, which Windows has no use for.
install(TARGETS hohmodar-cli RUNTIME DESTINATION .)
# The native window, where the build has it.
if(TARGET hohmodar)
  install(TARGETS hohmodar RUNTIME DESTINATION .)
  set(CPACK_HOHMODAR_WINDOW_EXE hohmodar.exe)
else()
  set(CPACK_HOHMODAR_WINDOW_EXE "")
endif()
install(FILES ${HOHMODAR_DATA_PACKS} DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME hohmodar)
set(CPACK_STRIP_FILES ON)
# The setup program's name differs from the archive's (see WindowsPackages.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/WindowsPackages.cmake)

# The installer is our own template (packaging/windows/NSIS.template.in): CPack's asks for an
# administrator and writes to the machine's part of the registry.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_NSIS_DISPLAY_NAME "Хохмодар")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Хохмодар")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Hohmodar)
# The setup program is built for the program's processor: a 64-bit one runs only where the program can.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_HOHMODAR_NSIS_TARGET amd64-unicode)
else()
  set(CPACK_HOHMODAR_NSIS_TARGET x86-unicode)
endif()
# "Apps and features" names the company that the program's version record names, and links to the
# developer's site; the setup program's copyright is the one packaging/debian/copyright gives.
set(CPACK_HOHMODAR_PUBLISHER "Сельвинор")
set(CPACK_HOHMODAR_COPYRIGHT "Quarmel, the Hohmodar developers")
set(CPACK_NSIS_URL_INFO_ABOUT "${HOHMODAR_DEVELOPER_URL}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/icon.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/icon.ico)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
include(CPack)
