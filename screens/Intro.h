#pragma once
// The splash sequence at start-up: two seconds of black, then the two splash pictures faded
// in, held and faded out one after the other; a click ends it at once. Coloured quads only:
// no texts and no hit test. The pictures are optional; a missing one is skipped.
#include "engine/ColoredVertex.h"
#include "engine/TextureSlot.h"
#include "screens/UiPanel.h"

enum IntroFadePhase : int {
    IntroBlackWait = 0, // stage 0 only
    IntroFadeIn = 1,
    IntroHold = 2,
    IntroFadeOut = 3,
};

enum IntroStage : int {
    IntroSecondSplash = 0, // "kvdata/splash2.jpg" over a backdrop stretched from splash1
    IntroFirstSplash = 1,  // "kvdata/splash1.jpg" over a backdrop from "DATA/sistem/color.dds"
};

constexpr int IntroQuadCount = 90;

enum IntroTextureId : int { TexSplash1 = 0, TexSplash2, TexColour, IntroTextureCount };
extern const char* const IntroTexturePaths[IntroTextureCount];

extern UiWidget IntroQuads[IntroQuadCount];
extern ColoredVertex IntroVertices[4 * IntroQuadCount];
extern UiCursor IntroCursor;
extern float IntroWaitTimer; // seconds of the black wait
extern int Splash1Loaded;    // 1 loaded, 0 replaced by the error texture
extern int Splash2Loaded;

class Intro : public UiPanel {
public:
    Intro();

    float holdTimer = 0.0f; // seconds the current picture has been held
    float alpha = 0.0f;     // fade of the current picture, 0..1
    int fadePhase = IntroBlackWait;
    int stage = IntroSecondSplash;

    int Initialize();
    int Frame(); // the mouse, a click, the fade; the state machine then calls Render
    int Render();
    int Destroy();

    // A quad of the panel with one colour of four floats, each clamped to 0..1.
    int SetQuad(int n, float x, float y, float z, float halfWidth, float halfHeight, float u0, float v0, float u1,
                float v1, float r, float g, float b, float a);
    int BuildQuads();

private:
    void LayoutStage(float a);
    void StepFade();
};
