# Fails when PROGRAMA loads a C++ runtime: a program that needs only the C
# runtime starts in a fraction of the time. Run with cmake -P, passing
# READELF and PROGRAMA.
execute_process(COMMAND ${READELF} -d ${PROGRAMA}
    OUTPUT_VARIABLE dinamica RESULT_VARIABLE falhou)
if(falhou)
    message(FATAL_ERROR "cannot read the dynamic section of ${PROGRAMA}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" necessarias "${dinamica}")
message(STATUS "${PROGRAMA} needs: ${necessarias}")
foreach(biblioteca libstdc\\+\\+ libc\\+\\+ libgcc_s libm\\.)
    if(necessarias MATCHES "${biblioteca}")
        message(FATAL_ERROR "${PROGRAMA} loads ${CMAKE_MATCH_0}, which it does not use")
    endif()
endforeach()
