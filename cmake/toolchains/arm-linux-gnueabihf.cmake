# Linux on 32-bit ARM with hardware floating point (ARMv7, as Raspberry Pi
# OS 32-bit runs).
set(DEQUE_TRIPLE arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
# g++ notes that GCC 7.1 changed how some arguments are passed on ARM; that
# matters only when linking objects built before it, which never happens here.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
