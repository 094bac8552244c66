// Per-vertex lighting: a directional light (direction not normalised), point lights inside
// and beyond their range with attenuation, specular after the texture stage, and the
// colour sources. Expected colours follow the lighting equation at the quads' corners,
// which all light alike.
#include "DeviceFixture.h"

#include <cmath>

using namespace gfxtest;
using gfx::RenderState;

namespace {

using V3 = mathx::Vector3;
V3 operator-(V3 a, V3 b) { return mathx::Vec3Subtract(a, b); }
float Dot(V3 a, V3 b) { return mathx::Vec3Dot(a, b); }
V3 Norm(V3 a) { return mathx::Vec3Normalize(a); }
int Byte(float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); }

gfx::Light Directional(V3 direction, gfx::ColorValue diffuse)
{
    gfx::Light l;
    l.type = gfx::LightType::Directional;
    l.direction = direction;
    l.diffuse = diffuse;
    return l;
}

gfx::Light Point(V3 position, float range, float a0, float a1, float a2, gfx::ColorValue diffuse, gfx::ColorValue ambient)
{
    gfx::Light l;
    l.type = gfx::LightType::Point;
    l.position = position;
    l.range = range;
    l.attenuation0 = a0, l.attenuation1 = a1, l.attenuation2 = a2;
    l.diffuse = diffuse;
    l.ambient = ambient;
    return l;
}

class LightingTest : public DeviceTest {
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        gfx::Material m;
        m.diffuse = {1, 1, 1, 1};
        m.ambient = {1, 1, 1, 1};
        m.specular = {1, 1, 1, 1};
        m.power = 4;
        device->SetMaterial(m);
        Clear(0xFF000000);
    }
    // A small quad around (cx, cy) at depth 0.5 facing the viewer at the origin.
    void DrawQuad(float cx, float cy, float half = 0.1f, V3 normal = {0, 0, -1})
    {
        Draw(MeshQuad(cx - half, cy - half, cx + half, cy + half, 0.5f, normal), gfx::FvfMeshVertex);
    }
};

TEST_F(LightingTest, DirectionalLightWithUnnormalisedDirection)
{
    gfx::Light l = Directional({0, 0, 5}, {0.5f, 0.25f, 1.0f, 1});
    l.ambient = {0.1f, 0.1f, 0.1f, 1};
    device->SetLight(0, l);
    device->LightEnable(0, true);
    gfx::Material m;
    m.diffuse = {1, 1, 1, 1};
    m.ambient = {0.5f, 0.5f, 0.5f, 1};
    m.emissive = {0, 0, 0.1f, 0};
    device->SetMaterial(m);
    DrawQuad(-0.5f, 0.5f);                          // faces the light
    DrawQuad(0.5f, 0.5f, 0.1f, {0, 0, 1});          // faces away: ambient and emissive only
    device->SetRenderState(RenderState::Ambient, 0xFF336699);
    DrawQuad(-0.5f, -0.5f);                         // plus the global ambient
    // The transformed normal is not renormalised: a world scaled by 2 halves N.L.
    mathx::Matrix scale = mathx::Identity();
    scale.m[0][0] = scale.m[1][1] = scale.m[2][2] = 2;
    device->SetTransform(gfx::TransformType::World, scale);
    device->SetRenderState(RenderState::Ambient, 0);
    Draw(MeshQuad(0.2f, -0.3f, 0.3f, -0.2f, 0.25f, {0, 0, -1}), gfx::FvfMeshVertex);
    Capture("light_directional");

    EXPECT_TRUE(Near(AtClip(-0.5f, 0.5f), {Byte(0.05f + 0.5f), Byte(0.05f + 0.25f), 255}));
    EXPECT_TRUE(Near(AtClip(0.5f, 0.5f), {Byte(0.05f), Byte(0.05f), Byte(0.15f)}));
    EXPECT_TRUE(Near(AtClip(-0.5f, -0.5f),
                     {Byte(0.5f * (0.2f + 0.1f) + 0.5f), Byte(0.5f * (0.4f + 0.1f) + 0.25f), 255}));
    EXPECT_TRUE(Near(AtClip(0.5f, -0.5f), {Byte(0.05f + 0.25f), Byte(0.05f + 0.125f), Byte(0.1f + 0.05f + 0.5f)}));
}

TEST_F(LightingTest, PointLightRangeAndAttenuation)
{
    const V3 light{0, 0, 0};
    const float range = 0.6f, a0 = 1, a1 = 0, a2 = 4;
    device->SetLight(1, Point(light, range, a0, a1, a2, {1, 0.5f, 0.25f, 1}, {0.2f, 0.2f, 0.2f, 1}));
    device->LightEnable(1, true);
    DrawQuad(0, 0);      // every corner within range
    DrawQuad(0.7f, 0);   // every corner beyond it: not even the light's ambient
    Capture("light_point");

    V3 corner{0.1f, 0.1f, 0.5f};
    float d = std::sqrt(Dot(corner - light, corner - light));
    ASSERT_LT(d, range);
    float att = 1 / (a0 + a1 * d + a2 * d * d);
    float nl = Dot({0, 0, -1}, Norm(light - corner));
    auto lit = [&](float diffuse) { return Byte(0.2f * att + diffuse * nl * att); };
    EXPECT_TRUE(Near(AtClip(0, 0), {lit(1), lit(0.5f), lit(0.25f)}, 2));
    EXPECT_TRUE(Near(AtClip(0.7f, 0), {0, 0, 0}));
}

// Specular is added after the texture stage: a black texture still shows the highlight.
TEST_F(LightingTest, SpecularAfterTheTextureOnlyWhenEnabled)
{
    gfx::Light l = Directional({0, 0, 1}, {0, 0, 0, 1});
    l.specular = {0.5f, 0.5f, 0.5f, 1};
    device->SetLight(0, l);
    device->LightEnable(0, true);
    gfx::Texture* black = Texture(1, 1, {0xFF000000});
    device->SetTexture(0, black);
    DrawQuad(-0.5f, 0);
    device->SetRenderState(RenderState::SpecularEnable, 1);
    DrawQuad(0, 0); // centred, so its corners light alike
    Capture("light_specular");

    // Blinn-Phong at a corner, the viewer at the origin.
    V3 corner{0.1f, 0.1f, 0.5f};
    V3 toEye = Norm({-corner.x, -corner.y, -corner.z});
    V3 h = Norm({toEye.x, toEye.y, toEye.z - 1});
    int s = Byte(0.5f * std::pow(Dot({0, 0, -1}, h), 4.0f));
    EXPECT_TRUE(Near(AtClip(-0.5f, 0), {0, 0, 0}));
    EXPECT_TRUE(Near(AtClip(0, 0), {s, s, s}, 2));
    black->Release();
}

// Position, normal and colour in one format: with colour-vertex on the diffuse comes from
// the vertex, off from the material. Without normals only ambient light is left.
TEST_F(LightingTest, ColourSourcesAndFormatsWithoutNormals)
{
    device->SetLight(0, Directional({0, 0, 1}, {1, 1, 1, 1}));
    device->LightEnable(0, true);
    gfx::Material m;
    m.diffuse = {0, 0, 1, 1};
    m.ambient = {1, 1, 1, 1};
    device->SetMaterial(m);

    struct Vertex {
        float x, y, z, nx, ny, nz;
        uint32_t color;
        float u, v;
    };
    std::vector<Vertex> v;
    for (const MeshVertex& q : MeshQuad(-0.9f, 0.1f, -0.1f, 0.9f, 0.5f, {0, 0, -1}))
        v.push_back({q.x, q.y, q.z, q.nx, q.ny, q.nz, 0xFFFF0000, q.u, q.v});
    const uint32_t fvf = gfx::FvfXyz | gfx::FvfNormal | gfx::FvfDiffuse | gfx::FvfTex1;
    Draw(v, fvf);
    device->SetRenderState(RenderState::ColorVertex, 0);
    for (auto& x : v)
        x.x += 1;
    Draw(v, fvf);

    device->SetRenderState(RenderState::Ambient, 0xFF404040);
    Draw(Quad(-0.9f, -0.9f, -0.1f, -0.1f, 0.5f, 0xFF00FF00), gfx::FvfColoredVertex);
    EXPECT_TRUE(Near(AtClip(-0.5f, 0.5f), {255, 0, 0}));
    EXPECT_TRUE(Near(AtClip(0.5f, 0.5f), {0, 0, 255}));
    EXPECT_TRUE(Near(AtClip(-0.5f, -0.5f), {0x40, 0x40, 0x40})) << "no normal: no diffuse";
}

TEST_F(LightingTest, NoLightsLeaveEmissiveAndAmbient)
{
    gfx::Material m;
    m.ambient = {1, 0.5f, 0, 1};
    m.emissive = {0, 0, 0.5f, 1};
    device->SetMaterial(m);
    device->SetRenderState(RenderState::Ambient, 0xFF808080);
    DrawQuad(0, 0);
    EXPECT_TRUE(Near(AtClip(0, 0), {128, 64, 128}));
}

} // namespace
