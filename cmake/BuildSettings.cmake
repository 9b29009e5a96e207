# Settings baked into the programs. The web addresses must be absolute http or https addresses.
set(HOHMODAR_SPONSOR_URL "http://selvinor.example/index.php?iamfrom=quarmel" CACHE STRING "The sponsor's page")
set(HOHMODAR_DEVELOPER_URL "http://quarmel.example/" CACHE STRING "The developer's web site")
set(HOHMODAR_ONLINE_ANECDOTES_URL "http://anekdot.example/" CACHE STRING "The online anecdote site")
set(HOHMODAR_ANSI_CODEPAGE 1251 CACHE STRING "Code page of all narrow text where the system has none")
# On Windows the statement file lies where the program always wrote it.
if(WIN32)
  set(_statement_file "c:\\\\temp\\\\sql\\\\anec.sql")
else()
  set(_statement_file "")
endif()
set(HOHMODAR_STATEMENT_FILE "${_statement_file}" CACHE STRING
    "Statement file of the SQL export (a C string literal's content); empty means $HOME/temp/sql/anec.sql")

foreach(_url HOHMODAR_SPONSOR_URL HOHMODAR_DEVELOPER_URL HOHMODAR_ONLINE_ANECDOTES_URL)
  if(NOT "${${_url}}" MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~/?=&%+-]*)?$")
    message(FATAL_ERROR "${_url} must be an absolute http or https address, not \"${${_url}}\"")
  endif()
endforeach()
if(NOT HOHMODAR_ANSI_CODEPAGE MATCHES "^[0-9]+$")
  message(FATAL_ERROR "HOHMODAR_ANSI_CODEPAGE must be a code page number")
endif()

# The installed programs find their module and their data relative to their own folder, wherever the
# prefix puts the tree.
include(GNUInstallDirs)
# On Windows everything lies beside the executables, installed or not.
if(WIN32)
  set(HOHMODAR_BIN_TO_MODULES ".")
  set(HOHMODAR_BIN_TO_DATA ".")
else()
  file(RELATIVE_PATH HOHMODAR_BIN_TO_MODULES ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/hohmodar)
  file(RELATIVE_PATH HOHMODAR_BIN_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/hohmodar)
endif()

set(HOHMODAR_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${HOHMODAR_GENERATED_DIR}/build_settings.h @ONLY)
