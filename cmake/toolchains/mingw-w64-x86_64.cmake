# Cross build for 64-bit Windows with Debian's mingw-w64 (the POSIX thread model, for
# std::thread), linked statically so that the programs need no DLL beyond Windows' own. Programs
# and tests run under wine, in a wine prefix of the build tree's own (see cmake/Wine.cmake).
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

# libgcc, libstdc++ and winpthread go into each executable; -s leaves the symbols out.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -s")

# The prefix is made once per build tree, by the target wine_prefix. Quiet, so that a program's
# standard error holds only what the program writes; with no .NET or HTML engine, whose
# installers would otherwise ask on a display, and no menu entries made in the user's desktop;
# and in a UTF-8 locale, since wine reads the command line in the locale's character set (in C,
# "٫" would reach the program as two letters).
set(BUOYANCY_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${BUOYANCY_WINEPREFIX} WINEARCH=win64
    WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d LC_ALL=C.UTF-8 wine)
