# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix
# thread model, which std::thread and friends need):
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DORVALE_WINDOWS_DEPS=/path/to/prefix
#
# ORVALE_WINDOWS_DEPS is the prefix holding the Windows builds of libpng
# and SDL2 (scripts/windows.sh makes it); libraries, headers and CMake
# packages are looked for there and in the compiler's own tree only, never
# among the build machine's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORVALE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVALE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVALE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVALE_MINGW_TRIPLE}-windres)

# Try-compiles read this file again; they need the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVALE_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${ORVALE_MINGW_TRIPLE})
if(ORVALE_WINDOWS_DEPS)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${ORVALE_WINDOWS_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
