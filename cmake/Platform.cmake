# Which implementation each platform seam takes: a layer lists its seams' sources as <name>_posix.cpp
# or <name>_windows.cpp through hohmodar_platform_sources, and callers include only <name>.h.
if(WIN32)
  set(HOHMODAR_PLATFORM windows)
else()
  set(HOHMODAR_PLATFORM posix)
endif()

# Appends <seam>_<platform>.cpp for each seam to the list variable out.
function(hohmodar_platform_sources out)
  set(sources ${${out}})
  foreach(seam IN LISTS ARGN)
    list(APPEND sources ${seam}_${HOHMODAR_PLATFORM}.cpp)
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
