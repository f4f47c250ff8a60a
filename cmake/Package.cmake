# Distribution packages, made by cpack from a build: a .deb and a .tar.gz
# holding what the install rules install.
set(CPACK_PACKAGE_NAME dequeestatico)
set(CPACK_PACKAGE_VENDOR "The DequeEstatico developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A bounded double-ended queue of student records behind a C interface (header and library), and deque-demo, a console program that demonstrates it.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The DequeEstatico developers")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The dependencies are read off the binaries, so the package names the C
# library and nothing else; without dpkg-shlibdeps they are given by hand.
find_program(DEQUE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DEQUE_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS libc6)
endif()
include(CPack)
