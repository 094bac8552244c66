#pragma once
// Memory the process has freed but the allocator still holds (the pages between live blocks
// included) handed back to the system, so that it no longer counts as resident. For a
// moment after much was freed, e.g. when a screen's pictures replace another's.

namespace plat {

void ReturnFreedMemory();

} // namespace plat
