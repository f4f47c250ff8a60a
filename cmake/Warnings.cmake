# Compiler settings shared by the project's own targets.

set(DEQUE_WARNINGS_COMMON -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wcast-qual -Wcast-align -Wformat=2 -Wundef -Wnull-dereference -Wdouble-promotion)
set(DEQUE_WARNINGS_CXX -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wuseless-cast)
set(DEQUE_WARNINGS_C -Wstrict-prototypes -Wmissing-prototypes)

function(deque_warnings target)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        return()
    endif()
    set(cxx_only ${DEQUE_WARNINGS_CXX})
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        list(REMOVE_ITEM cxx_only -Wuseless-cast)
    endif()
    target_compile_options(${target} PRIVATE
        ${DEQUE_WARNINGS_COMMON}
        "$<$<COMPILE_LANGUAGE:CXX>:${cxx_only}>"
        "$<$<COMPILE_LANGUAGE:C>:${DEQUE_WARNINGS_C}>"
        $<$<BOOL:${DEQUE_WERROR}>:-Werror>)
endfunction()

# The module and the program use nothing from the C++ runtime: no exceptions,
# no RTTI, no operator new. Linking only what is referenced keeps the
# program from loading libstdc++ at start-up.
function(deque_no_cxx_runtime target)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        return()
    endif()
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti>)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "EXECUTABLE|SHARED_LIBRARY" AND NOT APPLE AND NOT WIN32)
        target_link_options(${target} PRIVATE LINKER:--as-needed)
    endif()
    # MinGW's g++ would otherwise import its unwinder from a DLL that a stock
    # Windows does not have (libgcc_s_dw2-1.dll on x86).
    if(MINGW AND type MATCHES "EXECUTABLE|SHARED_LIBRARY")
        target_link_options(${target} PRIVATE -static-libgcc)
    endif()
endfunction()
