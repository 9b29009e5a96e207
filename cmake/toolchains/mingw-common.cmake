# What both Windows toolchains share; HOHMODAR_MINGW_TRIPLE names the target.
set(CMAKE_C_COMPILER ${HOHMODAR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HOHMODAR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HOHMODAR_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${HOHMODAR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One self-contained executable: the compiler's own run-time libraries are linked in, so nothing but
# the system's DLLs is needed beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# The 64-bit programs run under Wine here, for the tests and the command line's own tests.
if(HOHMODAR_MINGW_TRIPLE STREQUAL "x86_64-w64-mingw32")
  find_program(HOHMODAR_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
  find_program(HOHMODAR_WINE64 NAMES wine64)
  if(HOHMODAR_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${HOHMODAR_WINE64})
  endif()
endif()
