# Debian's MinGW-w64 compilers for 64-bit Windows (g++-mingw-w64-x86-64-posix:
# the posix thread model, which std::thread and Qt need). Only the compilers and
# the search roots: used as it is to build Qt for Windows, and included by the
# project's own toolchain file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUARVO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUARVO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUARVO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QUARVO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUARVO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
