/*
 * Turns a chosen camera type into the global view and projection matrices and hands them to the
 * device. Initialize must come first, since it fills the preset table that the other methods read.
 * After that, switching the type only stores it; Update then rebuilds the matrices, and one of the
 * Apply methods uploads a projection and view pair before drawing. The static eye, at and up are
 * shared by the scene and shadow views, so they hold whichever was placed last.
 */
#include "engine/Camera.h"

#include "app/LogFile.h"
#include "app/Options.h"
#include "engine/Graphics.h"
#include "engine/ScrollPosition.h"

using mathx::Vector3;

CameraPreset CameraPresets[CameraTypeCount];

mathx::Matrix ViewMatrix;
mathx::Matrix ProjectionMatrix;
mathx::Matrix ScreenOrthoMatrix;
mathx::Matrix ShadowOrthoMatrix;
mathx::Matrix ShadowViewMatrix;

Vector3 Camera::eye;
Vector3 Camera::at;
Vector3 Camera::up;
int Camera::type = CameraMenu;
Vector3 Camera::editorOffset;

namespace {

constexpr float FieldOfView = 0.6283185f; // pi / 5
constexpr float Aspect = 1.333f;          // every video mode is 4:3
constexpr float NearPlane = 1.0f;
constexpr float FarPlane = 1600.0f;
constexpr float EditorFarPlane = 10000.0f;

// Indexed by camera type, so the order must match the type values.
const char* const SetCameraTexts[CameraTypeCount] = {
    " SetGameCamera", " SetMenuCamera", " SetPlayerCamera", " SetEditorCamera", " SetShadowCamera", " SetShopShipCamera",
};

bool HasPreset(int cameraType) { return cameraType >= 0 && cameraType < CameraTypeCount; }

void LookFromCamera() { ViewMatrix = mathx::LookAtLH(Camera::eye, Camera::at, Camera::up); }

// A preset moved to ScrollPosition, plus an offset, as the camera's eye, at and up.
void PlacePreset(int presetType, const Vector3& offset)
{
    // Eye and at shift together, which keeps the viewing direction; up is a direction and is not
    // shifted. With ScrollPosition.z at 1000, the game preset gives eye.z 939.992 and at.z
    // 1150.671.
    const CameraPreset& p = CameraPresets[presetType];
    Camera::eye = mathx::Vec3Add(mathx::Vec3Add(ScrollPosition, p.eye), offset);
    Camera::at = mathx::Vec3Add(mathx::Vec3Add(ScrollPosition, p.at), offset);
    Camera::up = p.up;
}

void ApplyTransforms(const mathx::Matrix& projection, const mathx::Matrix& view)
{
    if (!Device)
        return;
    Device->SetTransform(gfx::TransformType::Projection, projection);
    Device->SetTransform(gfx::TransformType::View, view);
    // World goes back to identity, so a matrix left by an earlier draw does not move the next one.
    Device->SetTransform(gfx::TransformType::World, IdentityMatrix);
}

} // namespace

int Camera::Initialize()
{
    CameraPresets[CameraGame] = {{0, 175.842f, -60.008f}, {0, -10.678f, 150.671f}, {0, 10, 0}};
    CameraPresets[CameraMenu] = {{0, 200, -492}, {0, 196, -470}, {0, 10, 0}};
    CameraPresets[CameraPlayer] = {{0, 190.842f, -46.008f}, {0, -10.678f, 82.671f}, {0, 10, 0}};
    CameraPresets[CameraEditor] = {{0, 175.842f, -60.008f}, {0, -10.678f, 150.671f}, {0, 10, 0}};
    // This camera looks straight down, so up has to lie along z; a y axis up would be parallel to
    // the view and give no usable basis.
    CameraPresets[CameraShadow] = {{0, 100, 200}, {0, 0, 200}, {0, 0, 1}};
    CameraPresets[CameraShopShip] = {{16, 13.7f, -26}, {0, 3, 0}, {0, -10, 0}};
    type = CameraMenu;
    eye = CameraPresets[CameraMenu].eye;
    at = CameraPresets[CameraMenu].at;
    up = CameraPresets[CameraMenu].up;
    LookFromCamera();
    // Needs the type and presets set above, because it also rebuilds the view from them.
    SetupProjection();
    LogFile::Write("Camera", " Initialize ");
    return 1;
}

int Camera::SetupProjection()
{
    ProjectionMatrix = mathx::PerspectiveFovLH(FieldOfView, Aspect, NearPlane, FarPlane);
    ScreenOrthoMatrix = mathx::OrthoLH(GameOptions.screenWidth, GameOptions.screenHeight, 0.0f, 1.0f);
    // A 400 by 400 area: with the shadow preset centred 200 ahead, it spans z from
    // ScrollPosition.z to ScrollPosition.z + 400.
    ShadowOrthoMatrix = mathx::OrthoLH(400.0f, 400.0f, 0.0f, 1000.0f);
    UpdatePresetView();
    return 1;
}

// An unknown type is stored too, just not logged. The view stays as it was until the next Update
// or SetupProjection.
int Camera::SetCamera(int cameraType)
{
    SwitchCamera(cameraType);
    if (HasPreset(cameraType))
        LogFile::Write("Camera", SetCameraTexts[cameraType]);
    return 1;
}

int Camera::SwitchCamera(int cameraType)
{
    type = cameraType;
    return 1;
}

int Camera::Update()
{
    switch (type) {
    case CameraGame:
        PlacePreset(type, {});
        LookFromCamera();
        break;
    case CameraMenu:
    case CameraShopShip:
        // These two presets are absolute and ignore ScrollPosition.
        eye = CameraPresets[type].eye;
        at = CameraPresets[type].at;
        up = CameraPresets[type].up;
        LookFromCamera();
        break;
    case CameraEditor:
        UpdateEditorView();
        break;
    case CameraShadow:
        UpdateShadowView();
        break;
    default: // the Player type and anything unknown keep the last view
        break;
    }
    return 1;
}

int Camera::UpdatePresetView()
{
    // Also the absolute presets are moved: after a reset in the menu the view stays moved
    // until the next Update. A type without a preset keeps the view it had.
    if (!HasPreset(type))
        return 1;
    PlacePreset(type, {});
    LookFromCamera();
    return 1;
}

int Camera::UpdateEditorView()
{
    // The far plane stays at the editor's distance until the next SetupProjection.
    ProjectionMatrix = mathx::PerspectiveFovLH(FieldOfView, Aspect, NearPlane, EditorFarPlane);
    if (!HasPreset(type))
        return 1;
    // Uses the current type's preset, not necessarily the editor's.
    PlacePreset(type, editorOffset);
    LookFromCamera();
    return 1;
}

// Overwrites eye, at and up but leaves ViewMatrix alone, so the scene view survives a shadow
// update.
int Camera::UpdateShadowView()
{
    PlacePreset(CameraShadow, {});
    ShadowViewMatrix = mathx::LookAtLH(eye, at, up);
    return 1;
}

int Camera::ApplySceneTransforms()
{
    ApplyTransforms(ProjectionMatrix, ViewMatrix);
    return 1;
}

int Camera::ApplyScreenTransforms()
{
    // Vertices are already in screen units here, so the view is identity.
    ApplyTransforms(ScreenOrthoMatrix, IdentityMatrix);
    return 1;
}

int Camera::ApplyShadowTransforms()
{
    ApplyTransforms(ShadowOrthoMatrix, ShadowViewMatrix);
    return 1;
}
