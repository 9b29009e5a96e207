# Run by CPack on the staged tree before it is packed: Debian keeps man pages and the changelog
# compressed, with gzip's -n so that the package's bytes do not depend on when it was built.
file(GLOB_RECURSE _pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man*/*.[0-9]")
file(GLOB_RECURSE _changelogs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/hohmodar/changelog")
foreach(_file IN LISTS _pages _changelogs)
  execute_process(COMMAND gzip -9nf "${_file}" RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "gzip ${_file} failed")
  endif()
endforeach()
