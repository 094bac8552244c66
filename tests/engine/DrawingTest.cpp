// The engine's parts drawn on the real device and read back as pixels.
#include "EngineFixture.h"

#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/LightManager.h"
#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "harness/DdsPicture.h"
#include "harness/MeshFiles.h"
#include "harness/ScreenPixels.h"
#include "world/CellManager.h"

#include <cstdlib>
#include <cstring>

using meshtest::Model;

namespace {

// A 2 x 2 picture: red, green over blue, white.
std::string FourColourDds() { return harness::ArgbDds(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}); }

using Frame = harness::ScreenPixels;

// Each test writes its own files, loads them, draws between Begin and End, then probes the
// returned Frame. Probe points count from the screen's centre, with y upwards.
class DrawingTest : public EngineTest {
protected:
    // Runs even when an ASSERT has ended the test early, and while the fixture's game, and so the
    // device, still exists.
    void TearDown() override
    {
        mesh.Release();
        slot.Release();
    }

    // States and transforms a test needs are set after this call, since it puts the screen
    // transforms in place itself.
    void Begin()
    {
        // Black is what the tests expect wherever nothing was drawn.
        Device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, 0xFF000000, 1.0f, 0);
        Device->BeginScene();
        Camera::ApplyScreenTransforms();
        // With the depth test off, a draw shows whatever its z is against the buffer.
        Device->SetRenderState(gfx::RenderState::ZEnable, 0);
    }

    // Closes the scene before reading the pixels. The picture is also saved under the given name,
    // but only when the environment variable names a directory.
    Frame End(const char* capture)
    {
        Device->EndScene();
        Frame f = harness::ReadScreenPixels();
        EXPECT_FALSE(f.rgba.empty());
        if (const char* dir = std::getenv("ORVANEL_CAPTURE_DIR"))
            game.CaptureFrame(std::string(dir) + "/" + capture);
        return f;
    }

    // Scales first, then moves, so x and y are where the mesh's origin lands, unscaled: with 100,
    // -150, -50 a unit square's corner (1, 1) lands at (-50, 50).
    void Place(float scale, float x, float y)
    {
        Device->SetTransform(gfx::TransformType::World,
                             mathx::Multiply(mathx::Scaling(scale, scale, 1), mathx::Translation(x, y, 0.5f)));
    }

    Mesh mesh;
    TextureSlot slot;
};

// Compares red, green and blue within 2 steps and ignores alpha.
void ExpectRgb(const uint8_t* p, int r, int g, int b, const char* where)
{
    EXPECT_NEAR(p[0], r, 2) << where;
    EXPECT_NEAR(p[1], g, 2) << where;
    EXPECT_NEAR(p[2], b, 2) << where;
}

} // namespace

TEST_F(DrawingTest, MeshSubsetDrawnWithItsTexture)
{
    ASSERT_TRUE(game.Dir().Write("DATA/Four.dds", FourColourDds()));
    // Written as .mes but loaded by its .X name; the subset count below shows that the load found
    // it.
    ASSERT_TRUE(game.Dir().Write("DATA/Squares.mes", meshtest::Bytes(Model(2, 0, 2))));
    ASSERT_EQ(slot.Load("DATA/Four.dds"), 1);
    mesh.Load("DATA/Squares.X");
    ASSERT_EQ(mesh.subsetCount, 2);

    Begin();
    Device->SetRenderState(gfx::RenderState::Lighting, 0);
    Place(100, -150, -50); // subset 0 over x -150..-50, subset 1 would be over 50..150
    // The streams are bound once and serve the DrawSubset calls that follow.
    mesh.SetStreams();
    slot.Set();
    mesh.DrawSubset(0);
    mesh.DrawSubset(2); // no such subset: nothing
    mesh.DrawSubset(-1);
    Frame f = End("mesh_subset_textured.png");

    // The texture's top row at the top of the square.
    ExpectRgb(f.At(-125, 25), 255, 0, 0, "top left");
    // The probes sit at quarters of the square: (-75 + 150) / 100 = 0.75, the middle of the
    // right-hand texel, where neighbouring texels blend in least.
    ExpectRgb(f.At(-75, 25), 0, 255, 0, "top right");
    ExpectRgb(f.At(-125, -25), 0, 0, 255, "bottom left");
    ExpectRgb(f.At(-75, -25), 255, 255, 255, "bottom right");
    // The middle of subset 1's place, which would be lit if an out-of-range index drew it.
    ExpectRgb(f.At(100, 0), 0, 0, 0, "subset 1, not drawn");
    ExpectRgb(f.At(0, 0), 0, 0, 0, "between");
}

TEST_F(DrawingTest, WholeMeshDrawAndTheEmptyMesh)
{
    ASSERT_TRUE(game.Dir().Write("DATA/Squares.mes", meshtest::Bytes(Model(2, 0, 2))));
    mesh.Load("DATA/Squares.X");
    Mesh empty; // neither its file nor the default exists
    empty.Load("DATA/None.X");
    ASSERT_EQ(empty.subsetCount, 0);

    Begin();
    Device->SetRenderState(gfx::RenderState::Lighting, 0);
    Device->SetTexture(0, nullptr);
    Place(100, -150, -50);
    mesh.Draw();
    // These calls follow the real draw, so the checks below also show that an empty mesh leaves
    // the picture as it was.
    empty.Draw();
    empty.SetStreams();
    empty.DrawSubset(0);
    Frame f = End("mesh_whole.png");
    // Lighting off and no colour in the vertices: white.
    ExpectRgb(f.At(-100, 0), 255, 255, 255, "subset 0");
    ExpectRgb(f.At(100, 0), 255, 255, 255, "subset 1");
    ExpectRgb(f.At(0, 0), 0, 0, 0, "between");
}

TEST_F(DrawingTest, FlashLightsWithinItsRangeOnly)
{
    ASSERT_TRUE(game.Dir().Write("DATA/Square.mes", meshtest::Bytes(Model(1, 0, 1))));
    mesh.Load("DATA/Square.X");
    LightManager::Init();
    // The square's nearest point is 10 from the flash, so a range of 20 takes in the whole square
    // and 5 reaches none of it.
    struct Case {
        float range;
        bool lit;
    } cases[] = {{20, true}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        // Starts each pass afresh: the first pass's flash of range 20, if it stayed, would light
        // the square in the second.
        LightManager::Init();
        // A white flash 10 in front of a 10 x 10 square facing it: every corner lies
        // within 12.3 of it.
        LightManager::AddLight(0, 0, 0.5f - 10, 0, c.range, 0);
        Begin();
        // Light 0 off and ambient black add nothing of their own, otherwise the out-of-range case
        // could not come out black.
        Device->LightEnable(0, false);
        Device->LightEnable(2, true);
        Device->SetRenderState(gfx::RenderState::Lighting, 1);
        Device->SetRenderState(gfx::RenderState::Ambient, 0);
        Device->SetMaterial(ObjectMaterial);
        Device->SetTexture(0, nullptr);
        Place(10, -5, -5);
        mesh.Draw();
        Frame f = End(c.lit ? "flash_in_range.png" : "flash_out_of_range.png");
        const uint8_t* p = f.At(0, 0);
        if (c.lit) {
            EXPECT_GT(p[0], 200);
            EXPECT_GT(p[2], 200);
        } else {
            ExpectRgb(p, 0, 0, 0, "beyond the range");
        }
    }
}

TEST_F(DrawingTest, GameViewReachesItsFarPlaneAndTheEditorsBeyond)
{
    ASSERT_TRUE(game.Dir().Write("DATA/Square.mes", meshtest::Bytes(Model(1, 0, 1))));
    mesh.Load("DATA/Square.X");
    // Set before the camera is updated, and put back at the end because it outlives the test.
    ScrollPosition = {0, 0, 4000};
    Camera::SetCamera(CameraGame);
    Camera::Update();
    // Unit length, so the distances below are in world units from the eye.
    mathx::Vector3 ahead = mathx::Vec3Normalize(mathx::Vec3Subtract(Camera::at, Camera::eye));
    // The 1750 case appears twice, so only the view differs between those two. The editor case
    // comes last because nothing in the loop restores the play view.
    struct Case {
        const char* name;
        float distance;
        bool editor, seen;
    } cases[] = {
        {"play, within", 1500, false, true},
        {"play, beyond the far plane", 1750, false, false},
        {"editor, beyond the play far plane", 1750, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.editor)
            Camera::UpdateEditorView();
        // A square straight ahead on the view's axis lands on the screen's centre.
        mathx::Vector3 p = mathx::Vec3Add(Camera::eye, mathx::Vec3Scale(ahead, c.distance));
        Begin();
        // Replaces the screen transforms that Begin has just applied.
        Camera::ApplySceneTransforms();
        Device->SetRenderState(gfx::RenderState::Lighting, 0);
        Device->SetRenderState(gfx::RenderState::CullMode, gfx::CullNone);
        Device->SetTexture(0, nullptr);
        // Shifted by half of its 100 units, so the square's middle, not its corner, lies on the
        // axis.
        Device->SetTransform(gfx::TransformType::World,
                             mathx::Multiply(mathx::Scaling(100, 100, 1), mathx::Translation(p.x - 50, p.y - 50, p.z)));
        mesh.Draw();
        Frame f = End(c.editor ? "far_editor.png" : c.seen ? "far_within.png" : "far_beyond.png");
        int v = c.seen ? 255 : 0;
        ExpectRgb(f.At(0, 0), v, v, v, "centre");
        ExpectRgb(f.At(300, 300), 0, 0, 0, "away from it");
    }
    // No ASSERT stands between the change and this line, so a failed check does not skip it.
    ScrollPosition = {};
}

TEST_F(DrawingTest, TextureSlotTakesTheErrorTexture)
{
    // The path, spelling included, has to match the one the slot falls back to.
    ASSERT_TRUE(game.Dir().Write("DATA/sistem/Erorr_Texture.dds", FourColourDds()));
    size_t mark = MarkLog();
    // The result is 0 although the slot ends up holding a texture, so a non-null texture alone
    // does not mean the requested file loaded.
    EXPECT_EQ(slot.Load("DATA/missing.dds"), 0);
    EXPECT_EQ(LogSince(mark), (std::vector<std::string>{"! Error ! Error load texture - DATA/missing.dds",
                                                        "Load default texture - Erorr_Texture.dds"}));
    ASSERT_NE(slot.Texture(), nullptr);
    EXPECT_EQ(slot.Texture()->Width(), 2u);
    ASSERT_TRUE(game.Dir().Write("DATA/Good.dds", FourColourDds()));
    // A fresh mark, so the lines of the failed load do not count in the next comparison.
    mark = MarkLog();
    EXPECT_EQ(slot.Load("DATA/Good.dds"), 1); // the error texture it held is released first
    EXPECT_EQ(LogSince(mark), std::vector<std::string>{"Ok Load Texture - DATA/Good.dds"});
    EXPECT_NE(slot.Texture(), nullptr);
}
