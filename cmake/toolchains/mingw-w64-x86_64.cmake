# Cross build of the standard-C++ libraries (core, files) and their tests for
# 64-bit Windows with Debian's MinGW-w64; the test programs run under wine64.
# (The window and quarvo-cli are built against Qt for Windows by
# scripts/windows-package.sh, with Qt's own toolchain file.)
#   cmake -S . -B build-mingw -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
#   ctest --test-dir build-mingw
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake)

# Static: the test programs then need no MinGW runtime DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs run under wine (see cmake/toolchains/wine-run.sh).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)

# No Qt in this build; GoogleTest comes from Debian's googletest sources.
set(QUARVO_BUILD_UI OFF CACHE BOOL "The core and files libraries only")
set(QUARVO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build")
