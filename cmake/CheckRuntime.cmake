# Fails when PROGRAMA needs any library beyond the C runtime (and, in a
# shared build, the module's own): a program that needs only the C runtime
# starts in a fraction of the time, and on Windows it starts at all on a
# machine without the compiler's DLLs. Run with cmake -P, passing LEITOR
# (readelf for ELF, objdump for PE), WINDOWS and PROGRAMA.
if(WINDOWS)
    execute_process(COMMAND ${LEITOR} -p ${PROGRAMA} OUTPUT_VARIABLE cabecalho RESULT_VARIABLE falhou)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" linhas "${cabecalho}")
    string(REPLACE "DLL Name: " "" necessarias "${linhas}")
    # The system's kernel interface and the C runtime, in either of its forms.
    set(permitidas "^(KERNEL32\\.dll|msvcrt\\.dll|ucrtbase\\.dll|api-ms-win-crt-[a-z0-9-]+\\.dll|libDequeEstatico\\.dll)$")
else()
    execute_process(COMMAND ${LEITOR} -d ${PROGRAMA} OUTPUT_VARIABLE cabecalho RESULT_VARIABLE falhou)
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" linhas "${cabecalho}")
    string(REGEX REPLACE "\\(NEEDED\\)[^[]*\\[([^]]+)\\]" "\\1" necessarias "${linhas}")
    set(permitidas "^(libc\\.so\\.[0-9]+|ld-linux[-a-z0-9_.]*\\.so\\.[0-9]+|ld64\\.so\\.[0-9]+|libDequeEstatico\\.so\\.[0-9]+)$")
endif()
if(falhou OR NOT necessarias)
    message(FATAL_ERROR "cannot read which libraries ${PROGRAMA} needs")
endif()
message(STATUS "${PROGRAMA} needs: ${necessarias}")
foreach(biblioteca IN LISTS necessarias)
    if(NOT biblioteca MATCHES "${permitidas}")
        message(FATAL_ERROR "${PROGRAMA} loads ${biblioteca}, which is not part of the C runtime")
    endif()
endforeach()
