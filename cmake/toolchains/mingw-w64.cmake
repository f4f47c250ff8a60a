# Windows, with Debian's MinGW-w64 g++ (package g++-mingw-w64); the tests
# run under wine. The compilers are the POSIX-threads variant, whose C++
# library has the std::mutex GoogleTest needs. Executables are linked
# statically, so that they need no DLL but the system's and the C
# runtime's. Included by the per-target files, which set DEQUE_TRIPLE and
# CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${DEQUE_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DEQUE_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${DEQUE_TRIPLE}-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_FIND_ROOT_PATH /usr/${DEQUE_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
