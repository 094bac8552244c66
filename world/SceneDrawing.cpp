#include "world/SceneDrawing.h"

#include "engine/FrameStandIn.h"

int RenderGameFrame()
{
    PresentClearedFrame(0xFF304020);
    return 1;
}
