# The program's layers, each a static library over one folder. A layer's headers are included as
# "<folder>/<name>.h", and its include root holds its own folder only: a file reaches the headers of the
# layers its library links, and an include of any other layer fails to compile.
function(hohmodar_layer target folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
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
