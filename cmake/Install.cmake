# What `cmake --install` lays out (GNUInstallDirs, under any prefix) and the Debian package that
# `cpack -G DEB` makes of it. The programs find their module and data relative to bin/ (see
# BuildSettings.cmake), so the tree may be moved as a whole. Tests, benchmarks and fuzz programs stay
# in the build tree. Windows has a layout and packages of its own.
# The bundled data packs, on either system.
set(HOHMODAR_DATA_PACKS
  data/anecs.dat
  data/russian.cdt
  data/rus_International.edt
  data/rus_dates.edt
  data/rus_birthdays.edt
  data/rus_Orthodox.edt
  data/rus_saints.edt
)
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/InstallWindows.cmake)
  return()
endif()

set(HOHMODAR_APP_ID org.hohmodar.Hohmodar)
set(HOHMODAR_PACKAGE_MAINTAINER "Hohmodar developers <hohmodar@quarmel.example>" CACHE STRING
    "The maintainer that the Debian package names")

install(TARGETS hohmodar-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET hohmodar-cli-locale)
  install(TARGETS hohmodar-cli-locale LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/hohmodar)
endif()
install(FILES ${HOHMODAR_DATA_PACKS} DESTINATION ${CMAKE_INSTALL_DATADIR}/hohmodar)
install(FILES packaging/hohmodar-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(TARGET hohmodar)
  install(TARGETS hohmodar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES packaging/${HOHMODAR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES packaging/${HOHMODAR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(_size 16 32 48 64 128 256)
    install(FILES assets/icons/${_size}x${_size}/${HOHMODAR_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
  endforeach()
  install(FILES packaging/hohmodar.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# Named after the package, as Debian has it, not after the project.
install(FILES packaging/debian/copyright packaging/debian/changelog
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/hohmodar)

# The Debian package: the same tree under /usr, its library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hohmodar)
set(CPACK_PACKAGE_VENDOR Quarmel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HOHMODAR_PACKAGE_MAINTAINER}")
# Not "games": Debian keeps that section for programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${HOHMODAR_DEVELOPER_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the view's context menu, the standard buttons) in Russian, loaded when present.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "random Russian anecdotes and what today is")
# CPack puts the summary first and indents the rest as Debian's control file wants it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Hohmodar (Khokhmodar) is a small desktop program with a Russian interface.
It shows random anecdotes from its collection and tells you what today is: the
date, then the holidays, international days, memorable dates, birthdays, the
church calendar and the name-days that fall on it.

The command-line companion hohmodar-cli prints the same reports in a terminal,
as text or as JSON, and has tools for authors of data packs.")
# Debian keeps man pages and the changelog compressed; the plain install keeps them as they are.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CompressDebianDocs.cmake)
include(CPack)
