#include "screens/Intro.h"

#include "app/AppState.h"
#include "engine/FrameStandIn.h"

int Intro::Initialize() { return 1; }

int Intro::Frame()
{
    AppState = AppStateId::DestroyIntro;
    return 1;
}

int Intro::Render()
{
    PresentClearedFrame(0xFF000000);
    return 1;
}

int Intro::Destroy() { return 1; }
