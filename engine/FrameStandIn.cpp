/*
 * Clears colour and depth, then presents an empty scene; without a device nothing happens.
 */
#include "engine/FrameStandIn.h"

#include "engine/Graphics.h"

void PresentClearedFrame(unsigned color)
{
    if (!Device)
        return;
    Device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, color, 1.0f, 0);
    Device->BeginScene();
    Device->EndScene();
    Device->Present();
}
