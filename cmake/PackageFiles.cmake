# Run by cpack over the staged files of every package, before packing them
# (CPACK_PRE_BUILD_SCRIPTS): what Debian's dh_compress and dh_strip do,
# applied to whatever the install rules put there, so a new rule needs no
# line of its own here.
# - Every manual page under share/man/man1 to man9 and every changelog
#   under share/doc/*/ is compressed with gzip -9n (no name, no time stamp).
# - Static archives, and the objects deque-check links (*.o), keep their
#   machine code and symbols only: no debugging information, compiler notes
#   or link-time-optimisation sections.
# - Programs and shared libraries lose every symbol (strip given no option
#   of what to keep strips them all) and their compiler notes.
file(GLOB_RECURSE arquivos LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")

foreach(arquivo IN LISTS arquivos)
    if(IS_SYMLINK ${arquivo} OR arquivo MATCHES "\\.o$")
        continue()
    endif()
    file(READ ${arquivo} magico LIMIT 4 HEX)
    if(magico STREQUAL "7f454c46")
        execute_process(COMMAND ${CPACK_DEQUE_STRIP} --remove-section=.comment --remove-section=.note ${arquivo}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

set(paginas ${arquivos})
list(FILTER paginas INCLUDE REGEX "/share/man/man[1-9]/[^/]+$|/share/doc/[^/]+/changelog$")
list(FILTER paginas EXCLUDE REGEX "\\.gz$")
foreach(pagina IN LISTS paginas)
    execute_process(COMMAND ${CPACK_DEQUE_GZIP} -9nf ${pagina} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(bibliotecas ${arquivos})
list(FILTER bibliotecas INCLUDE REGEX "\\.[ao]$")
foreach(biblioteca IN LISTS bibliotecas)
    execute_process(COMMAND ${CPACK_DEQUE_STRIP} --strip-debug --enable-deterministic-archives
            --remove-section=.comment --remove-section=.note --remove-section=.gnu.lto_*
            --remove-section=.gnu.debuglto_* -N __gnu_lto_v1 -N __gnu_lto_slim ${biblioteca}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
