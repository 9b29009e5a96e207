# The program's layers, each a static library over one folder. A layer's headers are included as
# "<folder>/<name>.h", and its include root holds its own folder only: a file reaches the headers of the
# layers its library links, and an include of any other layer fails to compile.
# TOOLKIT_FREE: a layer that both front ends stand on; it may link no Qt, and none of its files may
# include Qt or windows.h outside a platform file (*_posix.cpp, *_windows.cpp).
function(hohmodar_layer target folder)
  cmake_parse_arguments(ARG "TOOLKIT_FREE" "" "SOURCES;LINKS" ${ARGN})
  if(ARG_TOOLKIT_FREE)
    hohmodar_check_toolkit_free(${folder} "${ARG_LINKS}")
  endif()
  add_library(${target} STATIC ${ARG_SOURCES})
  hohmodar_include_root(${target} ${folder})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
endfunction()

# Gives target an include root that holds one folder of the sources.
function(hohmodar_include_root target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# Fails the configuration where a toolkit-free layer links Qt or one of its files includes Qt or
# windows.h. The files are read whenever CMake configures, and an edit of one makes it configure again.
function(hohmodar_check_toolkit_free folder links)
  foreach(link IN LISTS links)
    if(link MATCHES "^Qt")
      message(FATAL_ERROR "${folder}/ is toolkit-free and cannot link ${link}")
    endif()
  endforeach()
  file(GLOB files ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER files EXCLUDE REGEX "_(posix|windows)\\.cpp$")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]*|Qt[A-Za-z]*/.*|[Ww]indows\\.h)[>\"]")
    if(includes)
      list(GET includes 0 first)
      message(FATAL_ERROR "${file} includes a toolkit, in a toolkit-free layer: ${first}")
    endif()
  endforeach()
endfunction()
