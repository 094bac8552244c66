// Draws: bring OpenGL up to date with what changed since the last draw (buffers, texture,
// program, uniforms, raster and sampler states, vertex layout), then one GL draw call.
#include "platform/gfx/DeviceCore.h"
#include "platform/gfx/GlFunctions.h"
#include "platform/gfx/TestHooks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gfx {

using namespace gl;

namespace detail {

// Adds up the parts in the order they lie in a vertex. Position, normal and one texture set take
// 12 + 12 + 8 = 32 bytes. Drawable turns the 0 of a refused format into InvalidCall.
uint32_t VertexSize(uint32_t fvf)
{
    // Positions as x, y, z only; no blend weights, point sizes or pre-transformed vertices.
    constexpr uint32_t known = FvfXyz | FvfNormal | FvfDiffuse | 0x080 /* specular */ | 0xF00 /* texture sets */;
    // The position bits must equal FvfXyz exactly, and an unknown bit refuses the format, since
    // its bytes would shift every later attribute.
    if ((fvf & 0x00E) != FvfXyz || (fvf & ~known) != 0)
        return 0;
    uint32_t size = 12;
    if (fvf & FvfNormal)
        size += 12;
    if (fvf & FvfDiffuse)
        size += 4;
    if (fvf & 0x080)
        size += 4;
    // Bits 8 to 11 hold the number of texture sets, each two floats: 0x200 means two sets, so 16
    // bytes.
    size += ((fvf >> 8) & 0xF) * 8;
    return size;
}

} // namespace detail

namespace {

// The fallback lets each side choose its neutral factor for an unknown value: RasterFor passes one
// for the source and zero for the destination, which together overwrite the target.
GLenum BlendFactor(uint32_t blend, GLenum fallback)
{
    switch (blend) {
    case BlendZero: return GL_ZERO;
    case BlendOne: return GL_ONE;
    case BlendSrcColor: return GL_SRC_COLOR;
    case BlendInvSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendSrcAlpha: return GL_SRC_ALPHA;
    case BlendInvSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendDestAlpha: return GL_DST_ALPHA;
    case BlendInvDestAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendDestColor: return GL_DST_COLOR;
    case BlendInvDestColor: return GL_ONE_MINUS_DST_COLOR;
    case 11: return GL_SRC_ALPHA_SATURATE;
    default: return fallback;
    }
}

// An unknown value, 0 included, lets everything pass.
GLenum CompareFunc(uint32_t cmp)
{
    switch (cmp) {
    case CmpNever: return GL_NEVER;
    case CmpLess: return GL_LESS;
    case CmpEqual: return GL_EQUAL;
    case CmpLessEqual: return GL_LEQUAL;
    case CmpGreater: return GL_GREATER;
    case CmpNotEqual: return GL_NOTEQUAL;
    case CmpGreaterEqual: return GL_GEQUAL;
    default: return GL_ALWAYS;
    }
}

GLenum Addressing(uint32_t mode)
{
    switch (mode) {
    case AddressMirror: return GL_MIRRORED_REPEAT;
    case AddressClamp: return GL_CLAMP_TO_EDGE;
    case 4: return GL_CLAMP_TO_BORDER;
    default: return GL_REPEAT;
    }
}

// Turns a primitive count into the vertices or indices to read. Ten triangles take 30 as a list
// but 12 as a strip or fan, as each one after the first adds a single vertex. An unknown type
// returns false and leaves both outputs untouched.
bool PrimitiveMode(PrimitiveType type, uint32_t count, GLenum& mode, uint32_t& vertices)
{
    switch (type) {
    case PrimitiveType::PointList: mode = GL_POINTS; vertices = count; return true;
    case PrimitiveType::LineList: mode = GL_LINES; vertices = count * 2; return true;
    case PrimitiveType::LineStrip: mode = GL_LINE_STRIP; vertices = count + 1; return true;
    case PrimitiveType::TriangleList: mode = GL_TRIANGLES; vertices = count * 3; return true;
    case PrimitiveType::TriangleStrip: mode = GL_TRIANGLE_STRIP; vertices = count + 2; return true;
    case PrimitiveType::TriangleFan: mode = GL_TRIANGLE_FAN; vertices = count + 2; return true;
    }
    return false;
}

void ToFloats(const ColorValue& c, float* out)
{
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

// Alpha sits in the top byte but goes out last: 0x80FF0000 becomes 1, 0, 0, 0.502.
void ArgbToFloats(uint32_t argb, float* out)
{
    out[0] = ((argb >> 16) & 0xFF) / 255.0f;
    out[1] = ((argb >> 8) & 0xFF) / 255.0f;
    out[2] = (argb & 0xFF) / 255.0f;
    out[3] = ((argb >> 24) & 0xFF) / 255.0f;
}

// The enabled lights in view space, directional ones first.
void PackLights(detail::DeviceCore& c)
{
    // The results depend on the view matrix, so a new view makes the packed lights stale just as a
    // changed light does.
    const auto& v = c.states.view.m;
    float* out = c.lights;
    int slot = 0;
    c.directionalCount = c.pointCount = 0;
    // Two passes give directional lights the first slots, and each kind keeps its order. With
    // lights 0 and 2 point and 1 directional, the slots hold 1, 0, 2. A light of any type but
    // directional is packed as a point light.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < MaxLights; ++i) {
            const Light& l = c.states.lights[i];
            bool directional = l.type == LightType::Directional;
            if (!c.states.lightOn[i] || directional != (pass == 0))
                continue;
            float* p = out + slot * detail::LightVectors * 4;
            if (directional) {
                // Towards the light, normalised; the direction as given need not be.
                const mathx::Vector3& d = l.direction;
                // Row vector times the upper 3x3 of the view: a direction turns with the camera
                // but must not take the translation in row 3. The minus flips it to point at the
                // light.
                float x = -(d.x * v[0][0] + d.y * v[1][0] + d.z * v[2][0]);
                float y = -(d.x * v[0][1] + d.y * v[1][1] + d.z * v[2][1]);
                float z = -(d.x * v[0][2] + d.y * v[1][2] + d.z * v[2][2]);
                // A zero direction stays a zero vector instead of dividing by zero.
                float len = std::sqrt(x * x + y * y + z * z);
                float inv = len > 0 ? 1.0f / len : 0.0f;
                p[0] = x * inv, p[1] = y * inv, p[2] = z * inv, p[3] = 0;
                ++c.directionalCount;
            } else {
                // A position does take the translation, v[3]. The fourth float carries the range,
                // which is 0 for directional lights.
                const mathx::Vector3& q = l.position;
                for (int k = 0; k < 3; ++k)
                    p[k] = q.x * v[0][k] + q.y * v[1][k] + q.z * v[2][k] + v[3][k];
                p[3] = l.range;
                ++c.pointCount;
            }
            // Each slot is five vectors of four floats: direction or position, attenuation,
            // diffuse, specular, ambient. The programs read the same layout, so the order must
            // change in both places.
            p[4] = l.attenuation0, p[5] = l.attenuation1, p[6] = l.attenuation2, p[7] = 0;
            ToFloats(l.diffuse, p + 8);
            ToFloats(l.specular, p + 12);
            ToFloats(l.ambient, p + 16);
            ++slot;
        }
    }
}

void ComputeMatrices(detail::DeviceCore& c)
{
    // World comes first, then view, then projection. The world-view product is kept because
    // lighting works in view space and the normal matrix is derived from it.
    mathx::Matrix wv = mathx::Multiply(c.states.world, c.states.view);
    mathx::Matrix wvp = mathx::Multiply(wv, c.states.projection);
    std::copy(&wv.m[0][0], &wv.m[0][0] + 16, c.worldView);
    std::copy(&wvp.m[0][0], &wvp.m[0][0] + 16, c.worldViewProj);
    detail::NormalMatrix(wv, c.normalMatrix);
}

// Uniform values belong to a program object, so each program remembers the version of each group
// it last received. If the core is at transform 7 and a program at 5, it gets one upload and then
// none until the version moves again. The program must already be in use, as glUniform writes to
// the current one.
void UploadUniforms(detail::DeviceCore& c, detail::Program& p)
{
    using namespace detail;
    auto stale = [&](UniformGroup g) {
        if (p.versions[g] == c.versions[g])
            return false;
        p.versions[g] = c.versions[g];
        return true;
    };
    if (stale(GroupTransform)) {
        // The rows are sent without transposing. OpenGL reads them as columns, which turns
        // row-vector matrices into the column-vector form.
        glUniformMatrix4fv(p.worldViewProj, 1, GL_FALSE, c.worldViewProj);
        if (p.worldView >= 0) // only where the view-space position is needed
            glUniformMatrix4fv(p.worldView, 1, GL_FALSE, c.worldView);
        if (p.normalMatrix >= 0)
            glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, c.normalMatrix);
    }
    // This needs no location check: OpenGL ignores uploads to location -1.
    if (stale(GroupScreen))
        glUniform3fv(p.screen, 1, c.screen);
    // The lighting block is one buffer shared by the lit programs, so its versions live in the
    // core and not in the program. The ambient render state is in the block too, and reaches the
    // buffer when one of these two versions moves.
    if (p.lighting && (c.lightingUploaded[0] != c.versions[GroupLights] ||
                       c.lightingUploaded[1] != c.versions[GroupMaterial])) {
        c.lightingUploaded[0] = c.versions[GroupLights];
        c.lightingUploaded[1] = c.versions[GroupMaterial];
        // Zeroed because FillLightingBlock leaves the padding and the unused light slots
        // unwritten.
        float data[LightingFloats] = {};
        FillLightingBlock(c, data);
        // A fresh store each time: draws still queued keep what they read.
        glBindBuffer(GL_UNIFORM_BUFFER, c.lightingBuffer);
        glBufferData(GL_UNIFORM_BUFFER, sizeof data, data, GL_DYNAMIC_DRAW);
    }
    // The low byte goes over unscaled, so a reference of 128 arrives as 128.0, not 0.5.
    if (stale(GroupAlphaRef))
        glUniform1f(p.alphaRef, static_cast<float>(c.states.Get(RenderState::AlphaRef) & 0xFF));
}

// Gathers what selects a program. Whatever is read here must set keyDirty when it changes, or
// draws go on with the old program.
detail::ProgramKey KeyFor(const detail::DeviceCore& c)
{
    const auto& s = c.states;
    detail::ProgramKey k;
    k.lighting = s.Get(RenderState::Lighting) != 0;
    // Vertex colour needs both the state and a format that carries it; otherwise attribute 2 has
    // just its constant.
    k.diffuseFromVertex = s.Get(RenderState::ColorVertex) != 0 && (c.fvf & FvfDiffuse) != 0;
    k.specular = k.lighting && s.Get(RenderState::SpecularEnable) != 0;
    k.textured = c.textures[0] != nullptr;
    // 0 stands for no alpha test, so changes to AlphaFunc while the test is off lead to the same
    // key.
    k.alphaFunc = s.Get(RenderState::AlphaTestEnable) ? static_cast<uint8_t>(s.Get(RenderState::AlphaFunc)) : 0;
    k.colorOp = static_cast<uint8_t>(s.GetStage(0, StageState::ColorOp));
    k.colorArg1 = static_cast<uint8_t>(s.GetStage(0, StageState::ColorArg1) & 7);
    k.colorArg2 = static_cast<uint8_t>(s.GetStage(0, StageState::ColorArg2) & 7);
    k.alphaOp = static_cast<uint8_t>(s.GetStage(0, StageState::AlphaOp));
    k.alphaArg1 = static_cast<uint8_t>(s.GetStage(0, StageState::AlphaArg1) & 7);
    k.alphaArg2 = static_cast<uint8_t>(s.GetStage(0, StageState::AlphaArg2) & 7);
    // The counts come from PackLights, which must have run first. Without lighting they stay out
    // of the key, so the lights cannot split unlit programs.
    if (k.lighting) {
        k.directionalLights = static_cast<uint8_t>(c.directionalCount);
        // Specular programs have the view-space position anyway: they keep the point-light
        // loop, so a flash in play needs no program of its own.
        k.pointLights = c.pointCount > 0 || k.specular;
    }
    return k;
}

} // namespace

namespace detail {

// Offsets are in floats, padded to vectors of four: four colours at 0 to 15, power at 16, ambient
// at 20, point count at 24, lights from 28. Floats 17 to 19 and 25 to 27 are left as the caller
// set them.
void FillLightingBlock(const DeviceCore& c, float* data)
{
    const Material& mat = c.states.material;
    ToFloats(mat.diffuse, data);
    ToFloats(mat.ambient, data + 4);
    ToFloats(mat.specular, data + 8);
    ToFloats(mat.emissive, data + 12);
    data[16] = mat.power;
    ArgbToFloats(c.states.Get(RenderState::Ambient), data + 20);
    int32_t points = c.pointCount;
    // Copies the integer's bits; a plain assignment would convert the count to a float.
    std::memcpy(data + 24, &points, sizeof points);
    // Just the filled slots are copied. Directional lights lead, and their number is part of the
    // program key, so the block carries the point count alone.
    std::copy(c.lights, c.lights + (c.directionalCount + c.pointCount) * LightVectors * 4, data + 28);
}

// Also reads the bound target, the viewport size and the scissor, so a change to any of these must
// set rasterDirty as a render state does.
RasterState RasterFor(const DeviceCore& c)
{
    const auto& s = c.states;
    detail::RasterState r;
    r.blend = s.Get(RenderState::AlphaBlendEnable) != 0;
    r.srcBlend = BlendFactor(s.Get(RenderState::SrcBlend), GL_ONE);
    r.dstBlend = BlendFactor(s.Get(RenderState::DestBlend), GL_ZERO);
    r.depthTest = s.Get(RenderState::ZEnable) != 0;
    r.depthWrite = s.Get(RenderState::ZWriteEnable) != 0;
    r.depthFunc = CompareFunc(s.Get(RenderState::ZFunc));
    uint32_t cull = s.Get(RenderState::CullMode);
    // Any other value turns culling off.
    r.cull = cull == CullClockwise || cull == CullCounterClockwise;
    // Front faces run clockwise on screen; a texture target is drawn upside down, which
    // turns the winding.
    r.cullFace = cull == CullClockwise ? GL_FRONT : GL_BACK;
    r.frontFace = c.colorTarget ? GL_CCW : GL_CW;
    // The back buffer's formats hold no alpha: it stays opaque.
    r.alphaWrite = c.colorTarget != nullptr;
    if (c.scissorOn) {
        // A texture target is drawn upside down: its top row is OpenGL's bottom one.
        const Rect& s = c.scissor;
        // Right is clamped against the clamped left, so a reversed or outside rectangle becomes
        // empty, not negative: on a width of 800, 900 to 1000 gives 800 to 800, width 0.
        int left = std::clamp(s.left, 0, c.viewportWidth), right = std::clamp(s.right, left, c.viewportWidth);
        int top = std::clamp(s.top, 0, c.viewportHeight), bottom = std::clamp(s.bottom, top, c.viewportHeight);
        r.scissor = true;
        r.scissorX = left;
        r.scissorW = right - left;
        // OpenGL counts rows from the bottom. In a back buffer 600 high, rows 100 to 150 start at
        // y = 450; in a texture target they start at 100.
        r.scissorY = c.colorTarget ? top : c.viewportHeight - bottom;
        r.scissorH = bottom - top;
    }
    return r;
}

SamplerParams SamplerFor(const DeviceCore& c)
{
    const auto& s = c.states;
    // Filters above linear count as linear.
    bool magLinear = s.GetStage(0, StageState::MagFilter) >= FilterLinear;
    bool minLinear = s.GetStage(0, StageState::MinFilter) >= FilterLinear;
    uint32_t mip = s.GetStage(0, StageState::MipFilter);
    GLenum minFilter = minLinear ? GL_LINEAR : GL_NEAREST;
    // The filter within a level and the choice between levels combine: linear with point mips
    // gives GL_LINEAR_MIPMAP_NEAREST. With no mip filter, the base level alone is sampled.
    if (mip == FilterPoint)
        minFilter = minLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    else if (mip >= FilterLinear)
        minFilter = minLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    SamplerParams p;
    p.magFilter = magLinear ? GL_LINEAR : GL_NEAREST;
    p.minFilter = static_cast<GLint>(minFilter);
    p.wrapS = static_cast<GLint>(Addressing(s.GetStage(0, StageState::AddressU)));
    p.wrapT = static_cast<GLint>(Addressing(s.GetStage(0, StageState::AddressV)));
    return p;
}

// A sampler object bound to a unit overrides the texture's own settings, so textures need no
// update when these states change.
void ApplySamplerParams(uint32_t sampler, const SamplerParams& p)
{
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, p.magFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, p.minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, p.wrapS);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, p.wrapT);
}

void ApplyInput(GlStateCache& gl, uint32_t fvf, uint32_t stride_, uint32_t vertexBuffer, uint32_t indexBuffer)
{
    // Must come first: glVertexAttribPointer captures the buffer bound at the time of the call.
    gl.BindArrayBuffer(vertexBuffer);
    auto stride = static_cast<GLsizei>(stride_);
    // Running offset, starting after the position; present attributes move it on, absent ones do
    // not. With diffuse, specular and one texture set, diffuse lies at 12, specular at 16 and the
    // texture coordinates at 20.
    uintptr_t offset = 12;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    auto attribute = [&](GLuint index, bool present, GLint size, GLenum type, GLboolean normalized, uintptr_t bytes) {
        if (!present) {
            glDisableVertexAttribArray(index); // reads the constant set at creation
            return;
        }
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized, stride, reinterpret_cast<const void*>(offset));
        offset += bytes;
    };
    attribute(1, (fvf & FvfNormal) != 0, 3, GL_FLOAT, GL_FALSE, 12);
    // B, G, R, A bytes: OpenGL's BGRA size reads them back as red, green, blue, alpha.
    attribute(2, (fvf & FvfDiffuse) != 0, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 4);
    if (fvf & 0x080)
        offset += 4; // specular colour: not drawn
    // Further texture sets are stepped over by the stride, as the first alone is drawn.
    attribute(3, ((fvf >> 8) & 0xF) != 0, 2, GL_FLOAT, GL_FALSE, 8);
    // The index buffer binding is part of the vertex array, so it is set along with the
    // attributes.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

} // namespace detail

namespace {


// What any draw needs: a drawable format, a stream (and indices) bound, a known type.
void Count(detail::DeviceCore& c, PrimitiveType type, uint32_t primitives)
{
    // Runs before the skip test in both draw calls, so the counters advance even when drawing is
    // skipped.
    ++c.counters.draws;
    if (type == PrimitiveType::TriangleList || type == PrimitiveType::TriangleStrip || type == PrimitiveType::TriangleFan)
        c.counters.triangles += primitives;
}

bool Drawable(const detail::DeviceCore& c, bool indexed, PrimitiveType type, uint32_t count, GLenum& mode, uint32_t& n)
{
    // A stride may exceed the format's size but not fall below it. As the size is not 0 either,
    // the stride is not 0, and the callers can divide by it.
    uint32_t size = detail::VertexSize(c.fvf);
    return PrimitiveMode(type, count, mode, n) && c.stream && (c.indices || !indexed) && size != 0 && c.stride >= size;
}

} // namespace

// The order matters: lights before the key, which uses their counts; the key before the program;
// the program in use before its uniforms. If no program is found, the flags not yet handled stay
// set for the next draw.
bool Device::PrepareDraw(bool indexed)
{
    auto& c = *core_;
    UploadVertexBuffer(c.stream);
    if (indexed)
        UploadIndexBuffer(c.indices);
    Texture* texture = c.textures[0];
    if (texture && texture->dirty_)
        UploadTexture(texture);

    if (c.lightsDirty) {
        // The key depends on the exact number of directional lights but just on whether there are
        // point lights. Going from two point lights to three keeps the program; a new directional
        // light asks for another.
        int directional = c.directionalCount;
        bool points = c.pointCount > 0;
        PackLights(c);
        c.lightsDirty = false;
        ++c.versions[detail::GroupLights];
        if (directional != c.directionalCount || points != (c.pointCount > 0))
            c.keyDirty = true;
    }
    if (c.keyDirty) {
        c.program = c.programs.Get(KeyFor(c));
        c.keyDirty = false;
    }
    if (!c.program)
        return false;
    c.gl.BindFramebuffer(c.targetFramebuffer);
    c.gl.UseProgram(c.program->id);
    if (c.matricesDirty) {
        ComputeMatrices(c);
        c.matricesDirty = false;
        // The flag makes the matrices be computed once; the version then tells every program,
        // including those used later, that its copy is old.
        ++c.versions[detail::GroupTransform];
    }
    UploadUniforms(c, *c.program);
    if (c.rasterDirty) {
        c.gl.Apply(detail::RasterFor(c));
        c.rasterDirty = false;
    }
    if (c.samplerDirty) {
        detail::ApplySamplerParams(c.sampler, detail::SamplerFor(c));
        c.samplerDirty = false;
    }
    c.gl.BindTexture(texture ? texture->glTexture_ : 0);
    if (c.inputDirty) {
        // The index buffer is attached even for a draw without indices, so a following indexed
        // draw with the same bindings finds it in place.
        detail::ApplyInput(c.gl, c.fvf, c.stride, c.stream->glBuffer_, c.indices ? c.indices->glBuffer_ : 0);
        c.inputDirty = false;
    }
    return true;
}

Result Device::DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount)
{
    auto& c = *core_;
    GLenum mode = 0;
    uint32_t vertices = 0;
    // Nothing to draw is a success, tested before the bindings. The vertex formulas would still
    // give 2 for a strip of no triangles.
    if (primitiveCount == 0)
        return Ok;
    if (!Drawable(c, false, type, primitiveCount, mode, vertices))
        return InvalidCall;
    // Whole vertices: 1000 bytes at a stride of 32 hold 31.
    uint32_t available = c.stream->size_ / c.stride;
    // Compares with what is left, as startVertex + vertices could wrap past 32 bits. With 31
    // vertices, a start at 30 leaves 1, so a triangle is refused.
    if (startVertex > available || vertices > available - startVertex)
        return InvalidCall;
    Count(c, type, primitiveCount);
    if (test::DrawsSkipped())
        return Ok;
    if (!PrepareDraw(false))
        return InvalidCall;
    // PrepareDraw has made the program and states ready by now; WarmDraw takes the place of the
    // caller's geometry, and nothing is noted or recorded.
    if (c.warming) {
        WarmDraw();
        return Ok;
    }
    if (c.trackingArea)
        NoteDrawnArea(false, startVertex, vertices);
    if (c.recording)
        RecordDraw(mode, vertices, startVertex, false);
    glDrawArrays(mode, static_cast<GLint>(startVertex), static_cast<GLsizei>(vertices));
    return Ok;
}

// The two unnamed parameters are ignored; the reach of the indices is found from the index data
// itself.
Result Device::DrawIndexedPrimitive(PrimitiveType type, uint32_t, uint32_t, uint32_t startIndex,
                                    uint32_t primitiveCount)
{
    auto& c = *core_;
    GLenum mode = 0;
    uint32_t count = 0;
    if (primitiveCount == 0)
        return Ok;
    if (!Drawable(c, true, type, primitiveCount, mode, count))
        return InvalidCall;
    // Indices are 16 bits, two bytes each.
    uint32_t indexCount = c.indices->size_ / 2;
    if (startIndex > indexCount || count > indexCount - startIndex)
        return InvalidCall;
    Count(c, type, primitiveCount);
    if (test::DrawsSkipped())
        return Ok;
    // Comes before the index check because that relies on the largest index of the uploaded data.
    if (!PrepareDraw(true))
        return InvalidCall;
    // No index may reach past the vertices: checked against the largest index uploaded,
    // and only when that is too large, against the indices of this draw.
    uint64_t available = c.stream->size_ / c.stride;
    // Summed in 64 bits so a large baseVertex cannot wrap. With 100 vertices, base 60 and a
    // largest index of 50, 110 is too far and the draw's own indices are scanned; if their top is
    // 30, 90 fits and it is drawn.
    if (c.baseVertex + uint64_t(c.indices->maxIndex_) >= available) {
        const auto* indices = reinterpret_cast<const uint16_t*>(c.indices->data_.data()) + startIndex;
        uint32_t top = *std::max_element(indices, indices + count);
        if (c.baseVertex + uint64_t(top) >= available)
            return InvalidCall;
    }
    if (c.warming) {
        WarmDraw();
        return Ok;
    }
    if (c.trackingArea)
        NoteDrawnArea(true, startIndex, count);
    if (c.recording)
        RecordDraw(mode, count, startIndex, true);
    // The start is passed as a byte offset: index 6 is byte 12. OpenGL adds baseVertex to each
    // index, so the attribute pointers need not move with it.
    glDrawElementsBaseVertex(mode, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT,
                             reinterpret_cast<const void*>(uintptr_t(startIndex) * 2), static_cast<GLint>(c.baseVertex));
    return Ok;
}

} // namespace gfx
