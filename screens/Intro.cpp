/*
 * Plays a timed sequence of two full-screen pictures as a small state machine on the widget panel.
 * Initialize loads the textures and builds the quads; Frame and Render then run in turn until
 * AppState becomes DestroyIntro, and Destroy frees what was loaded. Frame turns elapsed time into
 * a phase, a stage and an alpha, and Render uses the stage and alpha to rebuild and draw one
 * backdrop and one picture. The load results in Splash1Loaded and Splash2Loaded decide which stage
 * is passed over. A click and the end of the last fade leave through the same AppState value.
 */
#include "screens/Intro.h"

#include "app/AppState.h"
#include "app/InputLatches.h"
#include "app/Timer.h"
#include "engine/Camera.h"
#include "engine/Graphics.h"

UiWidget IntroQuads[IntroQuadCount];
ColoredVertex IntroVertices[4 * IntroQuadCount];
UiCursor IntroCursor;
float IntroWaitTimer = 0.0f;
int Splash1Loaded = 0;
int Splash2Loaded = 0;

const char* const IntroTexturePaths[IntroTextureCount] = {"kvdata/splash1.jpg", "kvdata/splash2.jpg",
                                                         "DATA/sistem/color.dds"};

namespace {

TextureSlot IntroTextures[IntroTextureCount];

// Indices into the panel's item table. The two splashes have separate backdrop and picture pairs,
// so laying out one stage leaves the other's quads alone.
enum IntroQuadId : int {
    QuadCursor = 0,
    QuadSecondBackdrop = 1,
    QuadSecondPicture = 2,
    QuadFirstBackdrop = 3,
    QuadFirstPicture = 4,
};

// The limits are compared strictly and time comes in whole frames, so a phase ends on the first
// frame past its limit. One picture takes about 1 / 0.5 + 2.5 + 1 / 0.7 = 5.9 s; both, with the
// black wait, take about 13.9 s.
constexpr float kBlackWait = 2.0f;  // seconds
constexpr float kFadeInRate = 0.5f; // per second: 2 s
constexpr float kHold = 2.5f;       // seconds
constexpr float kFadeOutRate = 0.7f;

} // namespace

Intro::Intro()
    : UiPanel(UiPanelTables{IntroQuads, IntroQuadCount, IntroVertices, static_cast<int>(sizeof(ColoredVertex)), 1,
                            0.0f, nullptr, 0, &IntroCursor})
{
    // Armed, so the first press ends the intro even with no release seen before it.
    MouseLeftUp = 1;
}

int Intro::SetQuad(int n, float x, float y, float z, float halfWidth, float halfHeight, float u0, float v0, float u1,
                   float v1, float r, float g, float b, float a)
{
    const uint32_t colour = PackQuadColour(r, g, b, a);
    SetImageItem(n, x, y, z, halfWidth, halfHeight, u0, v0, u1, v1, colour, 0);
    return SetQuadColour(n, colour);
}

int Intro::Initialize()
{
    MouseLeftUp = 1;
    ResetTable();
    CreateVertexBuffer();
    BeginLayout(true);
    alpha = 0.0f;
    fadePhase = IntroBlackWait;
    IntroWaitTimer = 0.0f;
    // A failed load does not stop the intro: the result is kept for StepFade, which passes over
    // that stage.
    Splash1Loaded = IntroTextures[TexSplash1].Load(IntroTexturePaths[TexSplash1]);
    Splash2Loaded = IntroTextures[TexSplash2].Load(IntroTexturePaths[TexSplash2]);
    IntroTextures[TexColour].Load(IntroTexturePaths[TexColour]);
    BuildQuads();
    UploadVertices();
    return 1;
}

int Intro::BuildQuads()
{
    hoveredWidget = -1;
    SetQuad(QuadCursor, 0, 0, 0.05f, 40, 40, 0, 0, 1, 1, 1, 1, 1, 1);
    // LayoutStage picks its quads by the member stage, so the loop borrows that member and then
    // puts the real value back. Without the restore it would stay at IntroFirstSplash, and the
    // sequence would not begin with the second splash.
    const int current = stage;
    for (int s : {IntroSecondSplash, IntroFirstSplash}) {
        stage = s;
        LayoutStage(1.0f);
    }
    stage = current;
    return 1;
}

void Intro::LayoutStage(float a)
{
    if (stage == IntroSecondSplash) {
        SetQuad(QuadSecondBackdrop, 0, 0, 0.04f, 410, 410, 0.1f, 0.1f, 0.2f, 0.2f, a, a, a, a);
        SetQuad(QuadSecondPicture, 0, 0, 0.05f, 400, 300, 0, 0, 1, 1, a, a, a, a);
    } else {
        SetQuad(QuadFirstBackdrop, 0, 0, 0.05f, 410, 410, 0.6f, 0, 0.9f, 0.4f, a, a, a, a);
        SetQuad(QuadFirstPicture, 0, 0, 0.05f, 400, 300, 0, 0, 1, 1, a, a, a, a);
    }
}

int Intro::Frame()
{
    ReadMouse(IntroCursor);
    UpdateCursor();
    // Clearing the latch makes a button that is held down count as one click.
    if (MouseLeftDown == 1 && MouseLeftUp == 1) {
        MouseLeftUp = 0;
        AppState = AppStateId::DestroyIntro; // the rest of the frame still runs, and it is drawn
    }
    StepFade();
    return 1;
}

// The phases are tested in their order, so a phase entered in this frame already runs in it.
void Intro::StepFade()
{
    if (fadePhase == IntroBlackWait && stage == IntroSecondSplash) {
        IntroWaitTimer += FrameSeconds;
        if (IntroWaitTimer > kBlackWait) {
            // However long this frame was, the picture starts from black.
            FrameSeconds = 0.0f;
            fadePhase = IntroFadeIn;
            // Without splash2 the first splash takes over the fade-in just entered. If splash1 is
            // missing too, the test below ends the intro in this same call.
            if (Splash2Loaded == 0) {
                alpha = 0.0f;
                holdTimer = 0.0f;
                stage = IntroFirstSplash;
            }
        }
    }
    // Read after the black wait, which may just have set FrameSeconds to 0. Were a 4 s frame used
    // here instead, alpha would reach 1, the hold would pass 2.5 s and the fade-out would subtract
    // 2.8, so the picture would be over in one call.
    const float dt = FrameSeconds;
    if (fadePhase == IntroFadeIn) {
        if (stage == IntroFirstSplash && Splash1Loaded == 0)
            AppState = AppStateId::DestroyIntro;
        alpha += kFadeInRate * dt;
        if (alpha > 1.0f) {
            alpha = 1.0f;
            fadePhase = IntroHold;
            holdTimer = 0.0f;
        }
    }
    if (fadePhase == IntroHold) {
        holdTimer += dt;
        if (holdTimer > kHold) {
            holdTimer = 0.0f;
            fadePhase = IntroFadeOut;
        }
    }
    if (fadePhase == IntroFadeOut) {
        alpha -= kFadeOutRate * dt;
        if (alpha < 0.0f) {
            alpha = 0.0f;
            // The fade-in test stands above this point, so the next picture begins to rise in the
            // following frame, from alpha 0.
            fadePhase = IntroFadeIn;
            holdTimer = 0.0f;
            if (stage == IntroSecondSplash) {
                stage = IntroFirstSplash;
                if (Splash1Loaded == 0)
                    AppState = AppStateId::DestroyIntro;
            } else {
                AppState = AppStateId::DestroyIntro;
            }
        }
    }
}

int Intro::Render()
{
    if (!Device)
        return 1;
    Camera::ApplyScreenTransforms();
    BeginFrame();
    Device->SetRenderState(gfx::RenderState::Lighting, 0);
    Device->SetRenderState(gfx::RenderState::AlphaBlendEnable, 1);
    Device->SetRenderState(gfx::RenderState::SrcBlend, gfx::BlendSrcAlpha);
    Device->SetRenderState(gfx::RenderState::DestBlend, gfx::BlendInvSrcAlpha);
    // With depth writes off, the backdrop leaves nothing in the depth buffer that could reject the
    // picture drawn after it.
    Device->SetRenderState(gfx::RenderState::ZWriteEnable, 0);
    SelectStream();
    // Colour and alpha both follow the fade, so the pictures rise from black and sink into it.
    LayoutStage(alpha);
    UploadVertices();
    if (stage == IntroSecondSplash) {
        DrawImage(QuadSecondBackdrop, IntroTextures[TexSplash1]);
        DrawImage(QuadSecondPicture, IntroTextures[TexSplash2]);
    } else {
        DrawImage(QuadFirstBackdrop, IntroTextures[TexColour]);
        DrawImage(QuadFirstPicture, IntroTextures[TexSplash1]);
    }
    EndFrame();
    return 1;
}

int Intro::Destroy()
{
    // The slots are module values that outlive the Intro object, so its end alone would not free
    // them.
    for (TextureSlot& slot : IntroTextures)
        slot.Release();
    ReleaseVertexBuffer();
    return 1;
}
