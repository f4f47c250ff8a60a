/* Linked into a copy of the program with -Wl,--wrap=malloc: every malloc of
 * the program's own code fails, as on a host out of memory. The C library's
 * internal allocations (the output buffer) are not wrapped and still work. */
#include <stddef.h>

void* __wrap_malloc(size_t bytes);

void* __wrap_malloc(size_t bytes) {
    (void)bytes;
    return NULL;
}
