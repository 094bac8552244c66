/*
 * Defines a null pointer for each entry point in the header's list, then fills them by name
 * through SDL, which needs a current OpenGL context.
 */
#include "platform/gfx/GlFunctions.h"

#include <SDL.h>

namespace gfx::gl {

#define ORVANEL_GL_DEFINE(name) decltype(&::name) name = nullptr;
ORVANEL_GL_FUNCTIONS(ORVANEL_GL_DEFINE)
#undef ORVANEL_GL_DEFINE

bool LoadFunctions()
{
    bool ok = true;
#define ORVANEL_GL_LOAD(name)                                                  \
    name = reinterpret_cast<decltype(&::name)>(SDL_GL_GetProcAddress(#name)); \
    ok = ok && name != nullptr;
    // One missing name makes the result false, yet the rest still load.
    ORVANEL_GL_FUNCTIONS(ORVANEL_GL_LOAD)
#undef ORVANEL_GL_LOAD
    return ok;
}

} // namespace gfx::gl
