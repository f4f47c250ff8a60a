# Fails when formatting the manual page PAGINA gives any warning. Run with
# cmake -P, passing FORMATADOR (groff) and PAGINA.
execute_process(COMMAND ${FORMATADOR} -man -ww -z ${PAGINA}
    OUTPUT_VARIABLE saida ERROR_VARIABLE avisos RESULT_VARIABLE falhou)
if(falhou OR NOT avisos STREQUAL "")
    message(FATAL_ERROR "${PAGINA} does not format cleanly:\n${avisos}")
endif()
