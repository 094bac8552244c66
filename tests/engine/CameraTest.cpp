/*
 * Checks the views and projections the camera builds, and that they reach the device. Most tests
 * set the scroll position, choose a preset with SetCamera, call Update and then read the eye,
 * target and matrices, which are shared globals. SetCamera only selects; Update builds the view,
 * and SetupProjection stands for a device reset, which treats some presets differently. The last
 * test covers the point-in-box check, which needs no camera.
 */
#include "EngineFixture.h"

#include "app/Options.h"
#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/PointInBox.h"
#include "world/CellManager.h"

#include <cmath>

using mathx::Matrix;
using mathx::Vector3;

namespace {

// Compares exactly, without a tolerance, so it suits matrices that were copied or computed from
// the same inputs. A failure names the row and column.
void ExpectSame(const Matrix& a, const Matrix& b)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(a.m[i][j], b.m[i][j]) << "[" << i << "][" << j << "]";
}

class CameraTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The scroll position and the editor's offset are globals that outlast a test, so both go
        // back to zero before the camera is set up.
        ScrollPosition = {};
        Camera::editorOffset = {};
        Camera::Initialize();
    }
    void TearDown() override { ScrollPosition = {}; }
};

} // namespace

TEST_F(CameraTest, GameViewFollowsScrollPosition)
{
    ScrollPosition = {0, 0, 4000};
    Camera::SetCamera(CameraGame);
    Camera::Update();
    // The preset is an offset from the scroll position: the eye sits about 60 behind z 4000 and
    // the target about 151 ahead of it.
    ExpectVec(Camera::eye, 0, 175.842f, 3939.992f);
    ExpectVec(Camera::at, 0, -10.678f, 4150.671f);
    ExpectVec(Camera::up, 0, 10, 0);
    ExpectSame(ViewMatrix, mathx::LookAtLH(Camera::eye, Camera::at, Camera::up));
    // The eye is the view's origin and the target lies straight ahead.
    Vector3 target = mathx::Vec3TransformCoord(Camera::at, ViewMatrix);
    EXPECT_NEAR(target.x, 0, 1e-3);
    EXPECT_NEAR(target.y, 0, 1e-3);
    // In view space the target's depth is simply its distance from the eye.
    EXPECT_NEAR(target.z, mathx::Vec3Length(mathx::Vec3Subtract(Camera::at, Camera::eye)), 1e-2);
}

TEST_F(CameraTest, SetCameraLogsEachPresetAndNothingElse)
{
    const char* texts[] = {" SetGameCamera",   " SetMenuCamera",   " SetPlayerCamera",
                           " SetEditorCamera", " SetShadowCamera", " SetShopShipCamera"};
    for (int type = 0; type < 6; ++type) {
        size_t mark = MarkLog();
        Camera::SetCamera(type);
        EXPECT_EQ(Camera::type, type);
        // The preset's text brings its own leading space, so the logged line has two spaces after
        // the dash.
        EXPECT_EQ(LogSince(mark), std::vector<std::string>{std::string("Camera - ") + texts[type]});
    }
    // A number without a preset is still stored as the current type; it just logs nothing.
    for (int type : {6, 99, -1}) {
        size_t mark = MarkLog();
        Camera::SetCamera(type);
        EXPECT_EQ(Camera::type, type);
        EXPECT_TRUE(LogSince(mark).empty()) << type;
    }
}

TEST_F(CameraTest, PlayerAndUnknownTypesFreezeTheView)
{
    ScrollPosition = {0, 0, 1000};
    Camera::SetCamera(CameraGame);
    Camera::Update();
    // A copy is needed, since Update writes to ViewMatrix in place.
    Matrix frozen = ViewMatrix;
    for (int type : {int(CameraPlayer), 6, -1, -100000}) {
        SCOPED_TRACE(type);
        Camera::SetCamera(type);
        // The scroll position moves after the view was frozen, so a type that still followed it
        // would give a different matrix.
        ScrollPosition = {50, 0, 3000};
        Camera::Update();
        ExpectSame(ViewMatrix, frozen);
        // The player type does have a preset, so the two calls below are checked only for numbers
        // that have none.
        if (type != CameraPlayer) {
            // Types without a preset also leave the view alone in a reset and in the
            // editor's update, rather than read past the preset table.
            Camera::UpdatePresetView();
            ExpectSame(ViewMatrix, frozen);
            Camera::UpdateEditorView();
            ExpectSame(ViewMatrix, frozen);
        }
    }
}

TEST_F(CameraTest, AbsolutePresetsAreMovedOnlyByAReset)
{
    ScrollPosition = {10, 0, 500};
    Camera::SetCamera(CameraMenu);
    Camera::Update();
    // Update places the menu's eye at its fixed point and ignores the scroll position.
    ExpectVec(Camera::eye, 0, 200, -492);
    Camera::SetupProjection(); // what a device reset does
    // The reset adds the scroll position to the preset: x 0 + 10 and z -492 + 500 = 8. The next
    // Update puts the fixed point back.
    ExpectVec(Camera::eye, 10, 200, 8);
    ExpectVec(Camera::at, 10, 196, 30);
    Camera::Update();
    ExpectVec(Camera::eye, 0, 200, -492);
    Camera::SetCamera(CameraShopShip);
    Camera::Update();
    ExpectVec(Camera::eye, 16, 13.7f, -26);
    ExpectVec(Camera::up, 0, -10, 0);
}

TEST_F(CameraTest, EditorViewAddsItsOffsetAndFarPlaneStaysUntilSetup)
{
    Matrix playProjection = ProjectionMatrix;
    // This element is far / (far - near), so play has its near plane at 1 and its far plane at
    // 1600. The editor's value below means a far plane of 10000.
    EXPECT_FLOAT_EQ(playProjection.m[2][2], 1600.0f / 1599.0f);
    ScrollPosition = {0, 0, 800};
    Camera::editorOffset = {5, 20, -30};
    Camera::SetCamera(CameraEditor);
    Camera::Update();
    // The game view's offsets with the editor's added: y 175.842 + 20, and z 800 - 60.008 - 30.
    ExpectVec(Camera::eye, 5, 195.842f, 709.992f);
    ExpectVec(Camera::at, 5, 9.322f, 920.671f);
    EXPECT_FLOAT_EQ(ProjectionMatrix.m[2][2], 10000.0f / 9999.0f);
    // Play after the editor keeps the far plane until the next set-up.
    Camera::SetCamera(CameraGame);
    Camera::Update();
    EXPECT_FLOAT_EQ(ProjectionMatrix.m[2][2], 10000.0f / 9999.0f);
    Camera::SetupProjection();
    ExpectSame(ProjectionMatrix, playProjection);
}

TEST_F(CameraTest, ShadowViewLooksDownOnTheCellAhead)
{
    ScrollPosition = {0, 0, 2000};
    Camera::SetCamera(CameraShadow);
    Camera::Update();
    ExpectVec(Camera::eye, 0, 100, 2200);
    ExpectVec(Camera::at, 0, 0, 2200);
    // The view looks straight down, so up has to be +z; an up along y would be parallel to the
    // line of sight and give no usable view.
    ExpectVec(Camera::up, 0, 0, 1);
    // A point on the ground ahead of the cell's middle is up the shadow texture.
    Vector3 p = mathx::Vec3TransformCoord({0, 0, 2300}, mathx::Multiply(ShadowViewMatrix, ShadowOrthoMatrix));
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 0.5, 1e-5);
    EXPECT_NEAR(p.z, 0.1, 1e-5);
    Camera::ApplyShadowTransforms();
    Matrix view, projection;
    Device->GetTransform(gfx::TransformType::View, view);
    Device->GetTransform(gfx::TransformType::Projection, projection);
    ExpectSame(view, ShadowViewMatrix);
    ExpectSame(projection, ShadowOrthoMatrix);
}

TEST_F(CameraTest, ScreenOrthoMapsPixelsFromTheCentre)
{
    GameOptions.screenWidth = 1024;
    GameOptions.screenHeight = 768;
    // The screen matrix is built from the options here, so the new size has to be set first.
    Camera::SetupProjection();
    // Half of 1024 by 768 is 512 by 384, which lands on the corner (1, 1): the origin is the
    // screen's centre and y points up. Depth passes through unchanged, as the 0.5 below shows.
    Vector3 corner = mathx::Vec3TransformCoord({512, 384, 0}, ScreenOrthoMatrix);
    ExpectVec(corner, 1, 1, 0);
    Vector3 bottomLeft = mathx::Vec3TransformCoord({-512, -384, 0.5f}, ScreenOrthoMatrix);
    ExpectVec(bottomLeft, -1, -1, 0.5f);

    Camera::ApplyScreenTransforms();
    Matrix projection, view, world;
    Device->GetTransform(gfx::TransformType::Projection, projection);
    Device->GetTransform(gfx::TransformType::View, view);
    Device->GetTransform(gfx::TransformType::World, world);
    ExpectSame(projection, ScreenOrthoMatrix);
    ExpectSame(view, mathx::Identity());
    ExpectSame(world, mathx::Identity());
    // Drawing in screen space replaces the device's view and projection, so the scene's own have
    // to be put back afterwards.
    Camera::ApplySceneTransforms();
    Device->GetTransform(gfx::TransformType::Projection, projection);
    Device->GetTransform(gfx::TransformType::View, view);
    ExpectSame(projection, ProjectionMatrix);
    ExpectSame(view, ViewMatrix);
}

TEST(PointInBox, BoundsAreInsideAndOneUlpBeyondIsNot)
{
    const float lo[3] = {-1, 2, 10}, hi[3] = {3, 4.5f, 20};
    auto test = [&](float x, float y, float z) { return PointInBox(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2], x, y, z); };
    EXPECT_EQ(test(hi[0], hi[1], hi[2]), 1);
    EXPECT_EQ(test(lo[0], lo[1], lo[2]), 1);
    EXPECT_EQ(test(1, 3, 15), 1);
    // nextafter gives the very next float, so these six cases leave no room for a tolerance. Each
    // moves one coordinate past one face and keeps the other two within bounds.
    EXPECT_EQ(test(std::nextafter(hi[0], 100.0f), hi[1], hi[2]), 0);
    EXPECT_EQ(test(hi[0], std::nextafter(hi[1], 100.0f), hi[2]), 0);
    EXPECT_EQ(test(hi[0], hi[1], std::nextafter(hi[2], 100.0f)), 0);
    EXPECT_EQ(test(std::nextafter(lo[0], -100.0f), 3, 15), 0);
    EXPECT_EQ(test(1, std::nextafter(lo[1], -100.0f), 15), 0);
    EXPECT_EQ(test(1, 3, std::nextafter(lo[2], -100.0f)), 0);
}
