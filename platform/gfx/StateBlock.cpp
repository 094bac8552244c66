/*
 * Gives a state block its starting values and derives the matrix that carries normals through a
 * transform. SetDefaults zeroes the two state tables before it writes the named entries, so a
 * state it does not name reads as zero. NormalMatrix stands apart: it uses no state block and
 * reads just the upper 3 x 3 of its argument.
 */
#include "platform/gfx/StateBlock.h"

#include <cmath>
#include <cstring>

namespace gfx::detail {

void SetDefaults(StateBlock& b)
{
    // Must come before the set calls below, which it would otherwise wipe out.
    std::memset(b.render, 0, sizeof b.render);
    std::memset(b.stage, 0, sizeof b.stage);
    auto set = [&](RenderState s, uint32_t v) { b.render[static_cast<uint32_t>(s)] = v; };
    set(RenderState::ZEnable, 1);
    set(RenderState::ZWriteEnable, 1);
    set(RenderState::AlphaTestEnable, 0);
    set(RenderState::SrcBlend, BlendOne);
    set(RenderState::DestBlend, BlendZero);
    set(RenderState::CullMode, CullCounterClockwise);
    set(RenderState::ZFunc, CmpLessEqual);
    set(RenderState::AlphaRef, 0);
    set(RenderState::AlphaFunc, CmpAlways);
    set(RenderState::AlphaBlendEnable, 0);
    set(RenderState::SpecularEnable, 0);
    set(RenderState::Lighting, 1);
    set(RenderState::Ambient, 0);
    set(RenderState::ColorVertex, 1);

    for (uint32_t i = 0; i < StageCount; ++i) {
        auto st = [&](StageState s, uint32_t v) { b.stage[i][static_cast<uint32_t>(s)] = v; };
        // Stage 0 multiplies the texture by the current colour and takes alpha from the texture
        // alone; stages 1 to 7 start disabled.
        st(StageState::ColorOp, i == 0 ? OpModulate : OpDisable);
        st(StageState::ColorArg1, ArgTexture);
        st(StageState::ColorArg2, ArgCurrent);
        st(StageState::AlphaOp, i == 0 ? OpSelectArg1 : OpDisable);
        st(StageState::AlphaArg1, ArgTexture);
        st(StageState::AlphaArg2, ArgCurrent);
        st(StageState::AddressU, AddressWrap);
        st(StageState::AddressV, AddressWrap);
        st(StageState::MagFilter, FilterPoint);
        st(StageState::MinFilter, FilterPoint);
        st(StageState::MipFilter, FilterNone);
    }

    b.world = b.view = b.projection = mathx::Identity();
    b.material = Material{};
    b.material.diffuse = {1, 1, 1, 1};
    for (int i = 0; i < MaxLights; ++i) {
        // The light a device hands out for an index never set: white, shining along +z.
        Light l;
        l.type = LightType::Directional;
        l.diffuse = {1, 1, 1, 0};
        l.direction = {0, 0, 1};
        b.lights[i] = l;
        b.lightOn[i] = false;
    }
}

void NormalMatrix(const mathx::Matrix& t, float out[9])
{
    const auto& m = t.m;
    // Cofactors of the upper 3 x 3: the inverse transpose is the cofactor matrix over the determinant.
    float c[3][3] = {
        {m[1][1] * m[2][2] - m[1][2] * m[2][1], m[1][2] * m[2][0] - m[1][0] * m[2][2], m[1][0] * m[2][1] - m[1][1] * m[2][0]},
        {m[0][2] * m[2][1] - m[0][1] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0], m[0][1] * m[2][0] - m[0][0] * m[2][1]},
        {m[0][1] * m[1][2] - m[0][2] * m[1][1], m[0][2] * m[1][0] - m[0][0] * m[1][2], m[0][0] * m[1][1] - m[0][1] * m[1][0]},
    };
    // Expansion along the first row, reusing its cofactors. A scale of (2, 1, 1) has diagonal
    // cofactors 1, 2, 2 and determinant 2, which gives 0.5, 1, 1.
    float det = m[0][0] * c[0][0] + m[0][1] * c[0][1] + m[0][2] * c[0][2];
    // The threshold avoids dividing by zero, and also counts tiny scales as flat: a uniform 1e-11
    // has a determinant near 1e-33 and yields a zero matrix.
    float inv = std::fabs(det) > 1e-30f ? 1.0f / det : 0.0f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[i * 3 + j] = c[i][j] * inv;
}

} // namespace gfx::detail
