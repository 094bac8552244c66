#pragma once
// A frame set up the way the screens draw text and panels: cleared to a colour of the test's
// choosing, then the screens' own states.
#include "engine/Graphics.h"
#include "screens/UiPanel.h"

#include <cstdint>

namespace harness {

inline void BeginScreenFrame(uint32_t clearColour)
{
    Device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, clearColour, 1.0f, 0);
    Device->BeginScene();
    UiPanel::ApplyScreenStates();
}

} // namespace harness
