// The C library's block copies and fills, as the single instructions of
// WebAssembly's bulk memory. Debian's wasi-libc is built without them and
// copies and fills a byte at a time; libc++'s precompiled strings and
// streams call these for every append, so a large atlas spent a third of
// its making in them. Defined here, they stand in for the library's.

#include <cstddef>

extern "C" {

void* memcpy(void* __restrict to, const void* __restrict from, std::size_t size)
{
    __builtin_memcpy(to, from, size);
    return to;
}

void* memmove(void* to, const void* from, std::size_t size)
{
    __builtin_memmove(to, from, size);
    return to;
}

void* memset(void* to, int byte, std::size_t size)
{
    __builtin_memset(to, byte, size);
    return to;
}

}
