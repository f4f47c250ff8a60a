# Distribution packages, made by cpack from a build: a .deb and a .tar.gz
# holding what the install rules install.
set(CPACK_PACKAGE_NAME dequeestatico)
set(CPACK_PACKAGE_VENDOR "The DequeEstatico developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of at most 80 characters, as Debian's description field wants.
set(CPACK_PACKAGE_DESCRIPTION "A double-ended queue that holds at most ten student records in a ring of
slots inside one heap block, behind a C interface: a header, a library, a
CMake package and a pkg-config file. Records go in and come out by copy at
either end; a full or empty deque refuses instead of growing or failing.
Also deque-demo, a console program that plays a fixed script against one
deque and prints its transcript, and, on Linux, deque-check, which holds a
learner's own module to the same contract in a sandbox; with their manual
pages.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DEQUE_MANTENEDOR}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The packages' files as Debian's tools judge them, from every install
# rule: programs and shared libraries stripped, manual pages and changelogs
# compressed, archives left with their machine code only.
find_program(DEQUE_GZIP gzip REQUIRED)
set(CPACK_DEQUE_GZIP ${DEQUE_GZIP})
set(CPACK_DEQUE_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageFiles.cmake)
# The architecture of the binaries, not of the machine that packs them (a
# -m32 build packs i386).
find_program(DEQUE_DPKG_ARCHITECTURE dpkg-architecture)
if(DEQUE_DPKG_ARCHITECTURE AND CMAKE_LIBRARY_ARCHITECTURE)
    execute_process(COMMAND ${DEQUE_DPKG_ARCHITECTURE} -qDEB_HOST_ARCH -t${CMAKE_LIBRARY_ARCHITECTURE}
        OUTPUT_VARIABLE arquitetura OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(arquitetura)
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${arquitetura})
    endif()
endif()
# The dependencies are read off the binaries, so the package names the C
# library and nothing else; without dpkg-shlibdeps they are given by hand.
find_program(DEQUE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DEQUE_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS libc6)
endif()
include(CPack)
