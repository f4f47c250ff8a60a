# Linux on IBM Z (big-endian, float arithmetic evaluated as double).
set(DEQUE_TRIPLE s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
