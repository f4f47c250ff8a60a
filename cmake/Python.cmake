# deque_python_que_roda(VAR CODE): sets VAR to a python3 that runs the
# Python CODE without error, or to "" when none does. The first python3 on
# PATH may be another installation than Debian's, which has the packages
# the tests and the page's build use (python3-jsonschema, python3-clang),
# so that one is tried too.
function(deque_python_que_roda saida codigo)
    find_package(Python3 COMPONENTS Interpreter QUIET)
    find_program(DEQUE_PYTHON_DO_SISTEMA python3 PATHS /usr/bin /bin NO_DEFAULT_PATH)
    foreach(python IN ITEMS ${Python3_EXECUTABLE} ${DEQUE_PYTHON_DO_SISTEMA})
        execute_process(COMMAND ${python} -c "${codigo}" RESULT_VARIABLE falhou OUTPUT_QUIET ERROR_QUIET)
        if(falhou EQUAL 0)
            set(${saida} ${python} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${saida} "" PARENT_SCOPE)
endfunction()
