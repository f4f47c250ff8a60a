# Linux on 32-bit x86 with the host's g++ and -m32 (packages
# lib32stdc++-12-dev and libc6-dev-i386): x87 float arithmetic, 4-byte
# aligned doubles. The programs run directly on an x86-64 host.
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
