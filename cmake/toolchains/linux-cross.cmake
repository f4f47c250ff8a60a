# Linux on another processor, with Debian's cross g++ (package
# g++-DEQUE_TRIPLE); the tests run under qemu-user with the cross C
# library as its root. Included by the per-target files, which set
# DEQUE_TRIPLE and CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${DEQUE_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${DEQUE_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${DEQUE_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR};-L;/usr/${DEQUE_TRIPLE})
