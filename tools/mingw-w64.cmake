# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix threads variant, whose
# libstdc++ has std::thread). Programs are linked statically, so they run under Wine or on a
# Windows machine without the compiler's DLLs, and CMake runs them (test discovery, ctest)
# through tools/wine-ejecutar.sh.
#   cmake -S . -B build-windows --toolchain tools/mingw-w64.cmake -DTARVEL_SOLO_NUCLEO=ON
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-ejecutar.sh)

# Debian ships GoogleTest for this system only as sources; tests/ builds them in.
set(TARVEL_GOOGLETEST_FUENTES /usr/src/googletest CACHE PATH "GoogleTest sources for a cross build")
