#include "platform/system/FreedMemory.h"

#include <cstddef> // brings the C library's own identification

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plat {

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace plat
