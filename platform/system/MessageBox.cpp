/*
 * Shows an error box, or hands its text to a test sink or standard error, with null strings turned
 * into empty ones first.
 */
#include "platform/system/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace plat {

namespace {
MessageBoxSink g_sink;

bool Headless()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    // Before SDL's video is initialised there is no current driver, so the requested one is
    // consulted.
    if (!driver)
        driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}
} // namespace

void SetMessageBoxSink(MessageBoxSink sink) { g_sink = std::move(sink); }

void ShowMessageBox(const char* text, const char* caption)
{
    const char* t = text ? text : "";
    const char* c = caption ? caption : "";
    if (g_sink) {
        g_sink(t, c);
        return;
    }
    if (Headless() || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, c, t, nullptr) != 0)
        std::fprintf(stderr, "[%s] %s\n", c, t);
}

} // namespace plat
