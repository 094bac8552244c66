#include "world/effects/ShadowPlane.h"

#include "app/LogFile.h"
#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "engine/ScrollPosition.h"
#include "world/Player.h"
#include "world/SceneDrawing.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ShadowSprites.h"
#include "world/effects/ShotSystem.h"

#include <algorithm>
#include <cmath>

gfx::Texture* ShadowPlane::shadowTexture = nullptr;
bool ShadowPlane::limitGround = true;

namespace {

TextureSlot GroundTexture;
Mesh GroundMesh;

constexpr uint32_t OpaqueBlack = 0xFF000000;
// A device that keeps refusing the target is reported once, not at every rebuild.
bool refusalLogged = false;

// The four passes of the ground, offset a little to soften the shadows' edges.
const float GroundOffsets[4][2] = {{-0.25f, -0.25f}, {-0.25f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};

// The shadow texture is black but where the casters drew, and black leaves the ground as it
// is: the ground passes need to reach only the parts of the screen where the casters' texels
// lie on the ground. Those are found from the texels the casters reached in this frame.
constexpr int MostCasterAreas = 24;
struct CasterTexels {
    bool known = false; // a shadow pass filled the texture since it was made
    int count = 0;
    gfx::Rect areas[MostCasterAreas];
} Casters;

// Where the ground's texture coordinates lie on the mesh: x and z as affine functions of u
// and v at one height, the texture laid once. A mesh that is not such a flat patch gets no limit.
struct GroundMapping {
    bool flat = false;
    float x0 = 0, xu = 0, xv = 0, z0 = 0, zu = 0, zv = 0, y = 0;
} Ground;

GroundMapping MapGround(Mesh& mesh)
{
    GroundMapping g;
    if (!mesh.vertexBuffer || mesh.vertexStride != sizeof(MeshVertex) || mesh.vertexCount < 3)
        return g;
    void* data = nullptr;
    if (mesh.vertexBuffer->Lock(0, 0, &data, gfx::LockReadOnly) != gfx::Ok || !data)
        return g;
    const auto* v = static_cast<const MeshVertex*>(data);
    const uint32_t n = mesh.vertexCount;
    // Two more vertices that span the texture with the first.
    const MeshVertex& a = v[0];
    for (uint32_t i = 1; i < n && !g.flat; ++i)
        for (uint32_t j = i + 1; j < n && !g.flat; ++j) {
            float du1 = v[i].u - a.u, dv1 = v[i].v - a.v, du2 = v[j].u - a.u, dv2 = v[j].v - a.v;
            float det = du1 * dv2 - du2 * dv1;
            if (std::fabs(det) < 1e-6f)
                continue;
            auto solve = [&](float p0, float p1, float p2, float& c0, float& cu, float& cv) {
                cu = ((p1 - p0) * dv2 - (p2 - p0) * dv1) / det;
                cv = ((p2 - p0) * du1 - (p1 - p0) * du2) / det;
                c0 = p0 - cu * a.u - cv * a.v;
            };
            solve(a.x, v[i].x, v[j].x, g.x0, g.xu, g.xv);
            solve(a.z, v[i].z, v[j].z, g.z0, g.zu, g.zv);
            g.y = a.y;
            g.flat = true;
        }
    for (uint32_t i = 0; i < n && g.flat; ++i) {
        const MeshVertex& p = v[i];
        float x = g.x0 + g.xu * p.u + g.xv * p.v, z = g.z0 + g.zu * p.u + g.zv * p.v;
        g.flat = std::fabs(x - p.x) < 1e-3f && std::fabs(z - p.z) < 1e-3f && std::fabs(p.y - g.y) < 1e-3f &&
                 p.u >= 0 && p.u <= 1 && p.v >= 0 && p.v <= 1;
    }
    mesh.vertexBuffer->Unlock();
    return g;
}

// Room for each caster area and the strips its filtering wraps round to, and for the
// pieces they make on the screen, none overlapping another.
constexpr int MostFound = 3 * MostCasterAreas;
constexpr int MostReaches = 128;
struct Reach {
    int count = 0;
    gfx::Rect areas[MostReaches];
};

// What of r lies outside cut, as at most four rectangles, appended to out.
int Subtract(const gfx::Rect& r, const gfx::Rect& cut, gfx::Rect* out)
{
    int n = 0;
    auto keep = [&](int32_t l, int32_t t, int32_t rr, int32_t b) {
        if (l < rr && t < b)
            out[n++] = {l, t, rr, b};
    };
    const int32_t top = std::max(r.top, cut.top), bottom = std::min(r.bottom, cut.bottom);
    keep(r.left, r.top, r.right, top);
    keep(r.left, bottom, r.right, r.bottom);
    keep(r.left, top, std::min(r.right, cut.left), bottom);
    keep(std::max(r.left, cut.right), top, r.right, bottom);
    return n;
}

// The rectangles' pixels as pieces none of which overlaps another; false when they would
// take more pieces than there is room for.
bool Disjoint(const gfx::Rect* found, int count, Reach& reach)
{
    reach.count = 0;
    constexpr int MostPieces = 64;
    for (int f = 0; f < count; ++f) {
        gfx::Rect pieces[MostPieces], next[MostPieces];
        int n = 1;
        pieces[0] = found[f];
        for (int d = 0; d < reach.count && n > 0; ++d) {
            int m = 0;
            for (int i = 0; i < n; ++i) {
                if (m + 4 > MostPieces)
                    return false;
                if (pieces[i].Overlaps(reach.areas[d]))
                    m += Subtract(pieces[i], reach.areas[d], next + m);
                else
                    next[m++] = pieces[i];
            }
            std::copy(next, next + m, pieces);
            n = m;
        }
        if (reach.count + n > MostReaches)
            return false;
        std::copy(pieces, pieces + n, reach.areas + reach.count);
        reach.count += n;
    }
    return true;
}

// The texels [u0, u1] x [v0, v1] (in texture units) on the screen, for the pass of the given
// offset; false where a corner lies behind the eye.
bool OnScreen(const mathx::Matrix& m, const float* offset, float u0, float v0, float u1, float v1, gfx::Rect& r)
{
    const float w = static_cast<float>(Device->Parameters().backBufferWidth);
    const float h = static_cast<float>(Device->Parameters().backBufferHeight);
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (float cu : {u0, u1})
        for (float cv : {v0, v1}) {
            float x = Ground.x0 + Ground.xu * cu + Ground.xv * cv + ScrollPosition.x + offset[0];
            float y = Ground.y + ScrollPosition.y;
            float z = Ground.z0 + Ground.zu * cu + Ground.zv * cv + ScrollPosition.z + offset[1];
            float cx = x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0] + m.m[3][0];
            float cy = x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1] + m.m[3][1];
            float cw = x * m.m[0][3] + y * m.m[1][3] + z * m.m[2][3] + m.m[3][3];
            if (!(cw > 1e-3f))
                return false;
            float px = (cx / cw + 1) * 0.5f * w, py = (1 - cy / cw) * 0.5f * h;
            lo[0] = std::min(lo[0], px), hi[0] = std::max(hi[0], px);
            lo[1] = std::min(lo[1], py), hi[1] = std::max(hi[1], py);
        }
    // A pixel is shaded where its centre lies in the area: a pixel more each way for the rounding
    // of the corners.
    auto pixel = [](float p, float top) { return static_cast<int32_t>(std::clamp(p, -1.0f, top + 1)); };
    r = {pixel(std::floor(lo[0]) - 1, w), pixel(std::floor(lo[1]) - 1, h), pixel(std::ceil(hi[0]) + 2, w),
         pixel(std::ceil(hi[1]) + 2, h)};
    return true;
}

// The parts of the screen the ground pass of the given offset can change, none overlapping
// another (a pixel darkened twice in one pass would not be the same pixel); false: the whole
// screen.
bool GroundReach(const float* offset, Reach& reach)
{
    reach.count = 0;
    if (!ShadowPlane::limitGround || !Ground.flat || !Casters.known)
        return false;
    mathx::Matrix view, projection;
    Device->GetTransform(gfx::TransformType::View, view);
    Device->GetTransform(gfx::TransformType::Projection, projection);
    const mathx::Matrix m = mathx::Multiply(view, projection);
    const float size = static_cast<float>(ShadowTextureSize);
    gfx::Rect found[MostFound];
    int count = 0;
    auto add = [&](float u0, float v0, float u1, float v1) {
        gfx::Rect r;
        if (!OnScreen(m, offset, std::max(u0, 0.0f), std::max(v0, 0.0f), std::min(u1, 1.0f), std::min(v1, 1.0f), r))
            return false;
        if (!r.Empty())
            found[count++] = r;
        return true;
    };
    for (int i = 0; i < Casters.count; ++i) {
        // The filter blends a texel into the samples within half a texel of it (one texel
        // here, for the rounding), and at the texture's edges it wraps round to the other side.
        const gfx::Rect& t = Casters.areas[i];
        float u0 = static_cast<float>(t.left - 1) / size, u1 = static_cast<float>(t.right + 1) / size;
        float v0 = static_cast<float>(t.top - 1) / size, v1 = static_cast<float>(t.bottom + 1) / size;
        const float strip = 2 / size;
        bool ok = add(u0, v0, u1, v1);
        if (u0 < 0)
            ok = ok && add(1 - strip, v0, 1, v1);
        if (u1 > 1)
            ok = ok && add(0, v0, strip, v1);
        if (v0 < 0 || v1 > 1)
            ok = ok && add(0, v0 < 0 ? 1 - strip : 0, 1, v0 < 0 ? 1 : strip);
        if (!ok)
            return false;
    }
    if (Disjoint(found, count, reach))
        return true;
    // Too many pieces: overlapping rectangles become the one holding both, until none overlaps.
    std::copy(found, found + count, reach.areas);
    reach.count = gfx::MergeOverlapping(reach.areas, count);
    return true;
}

// The four passes of the ground, each limited to the parts of the screen it can change.
void DrawGround()
{
    Device->SetTexture(0, ShadowPlane::shadowTexture);
    static Reach reach;
    bool scissored = false;
    for (const float* offset : GroundOffsets) {
        Device->SetTransform(gfx::TransformType::World,
                             mathx::Translation(ScrollPosition.x + offset[0], ScrollPosition.y,
                                                ScrollPosition.z + offset[1]));
        if (!GroundReach(offset, reach)) {
            if (scissored)
                Device->SetScissorRect(nullptr);
            scissored = false;
            GroundMesh.Draw();
            continue;
        }
        // A pass that can change no part of the screen is not drawn.
        if (reach.count == 0)
            continue;
        // Each part of the screen once a pass, in the passes' order.
        scissored = true;
        for (int i = 0; i < reach.count; ++i) {
            Device->SetScissorRect(&reach.areas[i]);
            GroundMesh.Draw();
        }
    }
    if (scissored)
        Device->SetScissorRect(nullptr);
}

} // namespace

int ShadowPlane::Init()
{
    GroundTexture.Load("DATA/LevelData/ShPlane.dds");
    GroundMesh.Load("DATA/LevelData/ShPlane.X");
    if (Device && !shadowTexture) {
        if (Device->CreateTexture(ShadowTextureSize, ShadowTextureSize, 1, gfx::UsageRenderTarget,
                                  gfx::Format::A8R8G8B8, gfx::Pool::Default, &shadowTexture) == gfx::Ok) {
            refusalLogged = false;
        } else {
            shadowTexture = nullptr;
            if (!refusalLogged)
                LogFile::WriteError("Error create shadow texture", "512 x 512 refused, no shadows of the casters");
            refusalLogged = true;
        }
    }
    Ground = MapGround(GroundMesh);
    Casters = {};
    ShadowSprites::Init();
    return 1;
}

int ShadowPlane::Destroy()
{
    if (shadowTexture) {
        shadowTexture->Release();
        shadowTexture = nullptr;
    }
    GroundTexture.Release();
    GroundMesh.Release();
    Ground = {};
    Casters = {};
    ShadowSprites::Destroy();
    return 1;
}

int ShadowPlane::RenderShadowTexture()
{
    ShadowSprites::Upload();
    if (!Device || !shadowTexture)
        return 1;
    gfx::Surface* savedColour = nullptr;
    gfx::Surface* savedDepth = nullptr;
    gfx::Surface* target = nullptr;
    Device->GetRenderTarget(&savedColour);
    Device->GetDepthStencilSurface(&savedDepth);
    Device->GetSurfaceLevel(shadowTexture, 0, &target);
    Device->SetRenderTarget(target, nullptr);

    Camera::UpdateShadowView();
    Device->Clear(gfx::ClearTarget, OpaqueBlack, 1.0f, 0);
    Device->BeginScene();
    Device->SetRenderState(gfx::RenderState::ZEnable, 0);
    Device->SetRenderState(gfx::RenderState::ZWriteEnable, 0);
    Camera::ApplyShadowTransforms();
    // The casters set no texture of their own: they all draw in the plane's grey.
    GroundTexture.Set();
    Device->StartDrawnArea();
    Player::Render(0);
    DrawCellObjects(0);
    ShotSystem::DrawMissiles(0);
    DebrisSystem::Draw(0);
    Casters.count = Device->DrawnAreas(Casters.areas, MostCasterAreas);
    Casters.known = true;
    Device->EndScene();

    Device->SetRenderTarget(savedColour, savedDepth);
    for (gfx::Surface* s : {target, savedColour, savedDepth})
        if (s)
            s->Release();
    Device->SetRenderState(gfx::RenderState::ZEnable, 1);
    Device->SetRenderState(gfx::RenderState::ZWriteEnable, 1);
    return 1;
}

int ShadowPlane::Draw()
{
    if (!Device)
        return 1;
    if (shadowTexture)
        DrawGround();
    ShadowSprites::Draw();
    return 1;
}
