# The test heap (contract/alocacao.c) reaches the code under test by wrapping its
# heap calls at link time. A shared module makes its calls from inside the
# library, where no wrap reaches, so there the test heap interposes the C
# library's entry points instead; a DLL takes them straight from the C
# runtime's DLL, where nothing reaches, and the tests that need them say so. Targets linked with a wrap are built
# without link-time optimisation, which would treat malloc as the builtin it
# no longer is.
if(WIN32)
    set(DEQUE_HEAP_ENTRADAS malloc calloc realloc free _aligned_malloc _aligned_free)
else()
    set(DEQUE_HEAP_ENTRADAS malloc calloc realloc free aligned_alloc posix_memalign)
endif()
function(deque_test_heap target)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/contract/alocacao.c)
    if(DEQUE_TIPO STREQUAL "SHARED_LIBRARY" AND NOT WIN32)
        target_compile_definitions(${target} PRIVATE DEQUE_HEAP_INTERPOSTO)
    else()
        list(TRANSFORM DEQUE_HEAP_ENTRADAS PREPEND "--wrap=" OUTPUT_VARIABLE wraps)
        string(JOIN "," wraps ${wraps})
        target_link_options(${target} PRIVATE "LINKER:${wraps}")
        set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION_RELEASE OFF)
    endif()
endfunction()
