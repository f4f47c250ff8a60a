# Installation: the header, the static library, the program, a CMake package
# (find_package(DequeEstatico CONFIG)) and a pkg-config file.
include(CMakePackageConfigHelpers)

set(DEQUE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/DequeEstatico)

install(TARGETS DequeEstatico EXPORT DequeEstaticoTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS deque-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT DequeEstaticoTargets
    NAMESPACE DequeEstatico::
    DESTINATION ${DEQUE_CMAKE_DIR})

configure_package_config_file(cmake/DequeEstaticoConfig.cmake.in
    ${PROJECT_BINARY_DIR}/DequeEstaticoConfig.cmake
    INSTALL_DESTINATION ${DEQUE_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/DequeEstaticoConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/DequeEstaticoConfig.cmake
    ${PROJECT_BINARY_DIR}/DequeEstaticoConfigVersion.cmake
    DESTINATION ${DEQUE_CMAKE_DIR})

# The .pc file finds the prefix from its own place, so an install with
# --prefix at install time is as usable as the configured one.
file(RELATIVE_PATH DEQUE_PC_TO_PREFIX
    /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" DEQUE_PC_TO_PREFIX "${DEQUE_PC_TO_PREFIX}")
# Users of a shared build say so, which on Windows imports from the DLL.
if(DEQUE_TIPO STREQUAL "SHARED_LIBRARY")
    set(DEQUE_PC_CFLAGS " -DDEQUEESTATICO_SHARED")
endif()
configure_file(cmake/dequeestatico.pc.in ${PROJECT_BINARY_DIR}/dequeestatico.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/dequeestatico.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The program's manual page. Packages get it, and every other page under
# man1 to man9, compressed (cmake/PackageFiles.cmake).
install(FILES docs/deque-demo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The documentation directory holds what Debian asks of every package: the
# licence as a machine-readable copyright file, made from LICENSE, and the
# changelog, whose newest entry must be this version.
set(DEQUE_MANTENEDOR "The DequeEstatico developers <dequeestatico@example.org>")
# Both are read here, so editing either configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE cmake/debian/changelog)
file(READ LICENSE licenca)
if(NOT licenca MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.+[^\n])\n*$")
    message(FATAL_ERROR "LICENSE: no \"Copyright (c) YEAR HOLDER\" line followed by the licence's terms")
endif()
set(DEQUE_DIREITOS "${CMAKE_MATCH_1}")
# Each line of the terms is indented, and an empty one is written ".".
string(REPLACE "\n\n" "\n.\n" DEQUE_LICENCA "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " DEQUE_LICENCA " ${DEQUE_LICENCA}")
configure_file(cmake/debian/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
file(STRINGS cmake/debian/changelog entrada LIMIT_COUNT 1)
if(NOT entrada MATCHES "^[a-z0-9.+-]+ \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "cmake/debian/changelog: the newest entry is not for version ${PROJECT_VERSION}; add one")
endif()
install(FILES ${PROJECT_BINARY_DIR}/copyright cmake/debian/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
