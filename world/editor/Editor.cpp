#include "world/editor/Editor.h"

#include "engine/FrameStandIn.h"

int Editor::EnableEditMode() { return 1; }

int Editor::UpdateEditor()
{
    PresentClearedFrame(0xFF402030);
    return 1;
}

int Editor::DisableEditMode() { return 1; }
