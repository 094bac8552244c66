#pragma once
// The one camera: six preset views, and the five matrices that the scene, screen and shadow
// passes select as a set. The game presets follow ScrollPosition along the corridor.
#include "platform/mathx/Matrix.h"

enum CameraType : int {
    CameraGame = 0,
    CameraMenu = 1,
    CameraPlayer = 2, // selected, but never a view of its own: the view stays as it was
    CameraEditor = 3,
    CameraShadow = 4,
    CameraShopShip = 5,
};

constexpr int CameraTypeCount = 6;

struct CameraPreset {
    mathx::Vector3 eye, at, up;
};

extern CameraPreset CameraPresets[CameraTypeCount];

extern mathx::Matrix ViewMatrix;
extern mathx::Matrix ProjectionMatrix;
extern mathx::Matrix ScreenOrthoMatrix;
extern mathx::Matrix ShadowOrthoMatrix;
extern mathx::Matrix ShadowViewMatrix;

class Camera {
public:
    // The view of the last update.
    static mathx::Vector3 eye, at, up;
    static int type;
    // Added to the editor view; the level editor moves it.
    static mathx::Vector3 editorOffset;

    static int Initialize();
    static int SetupProjection();
    static int SetCamera(int cameraType);
    // The same change of view without its log line, for a screen that swaps views every frame.
    static int SwitchCamera(int cameraType);
    static int Update();
    static int UpdatePresetView();
    static int UpdateEditorView();
    static int UpdateShadowView();

    static int ApplySceneTransforms();
    static int ApplyScreenTransforms();
    static int ApplyShadowTransforms();
};
