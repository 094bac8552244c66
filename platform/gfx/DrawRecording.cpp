// Behind the seam, for benchmarks: the draws of a stretch of frames kept as the OpenGL work
// they became (program, uniforms, lighting block, raster and sampler states, texture, vertex
// input, the draw itself), with the clears and buffer uploads between them, and that work
// issued again through plain OpenGL, with only repeated bindings left out, so a benchmark
// can set the device's cost against OpenGL's own.
#include "platform/gfx/DeviceCore.h"
#include "platform/gfx/GlFunctions.h"

#include <algorithm>
#include <cstring>

namespace gfx {

using namespace gl;

// Only the change from off to on empties the old recording; asking again while recording carries
// on with it. Turning it off keeps everything for the replay. The reserved 4096 entries and 4 MiB
// (4 << 20 = 4194304 bytes) are starting capacity, not limits.
void Device::RecordDraws(bool on)
{
    auto& c = *core_;
    if (on && !c.recording) {
        c.recorded.clear();
        c.recorded.reserve(4096);
        c.recordedBytes.clear();
        c.recordedBytes.reserve(size_t(4) << 20);
    }
    c.recording = on;
}

// The list also holds clears and uploads, so its size is not the answer: of 10 entries with 2
// clears and 3 uploads, 5 are draws.
size_t Device::RecordedDrawCount() const
{
    return static_cast<size_t>(std::count_if(core_->recorded.begin(), core_->recorded.end(), [](const auto& d) {
        return d.kind == detail::RecordedKind::Draw;
    }));
}

// Blocks until OpenGL has completed all earlier commands, so a time taken afterwards includes
// their execution.
void Device::FinishGl() { glFinish(); }

void Device::StartShadedPixelCount()
{
    auto& c = *core_;
    if (!c.pixelQuery)
        glGenQueries(1, &c.pixelQuery);
    // OpenGL refuses to begin a query on a target that already has one active, so an open count is
    // ended first; its result is dropped and counting starts afresh.
    if (c.pixelQueryOpen)
        glEndQuery(GL_SAMPLES_PASSED);
    glBeginQuery(GL_SAMPLES_PASSED, c.pixelQuery);
    c.pixelQueryOpen = true;
}

uint64_t Device::ShadedPixels()
{
    auto& c = *core_;
    if (!c.pixelQueryOpen)
        return 0;
    glEndQuery(GL_SAMPLES_PASSED);
    c.pixelQueryOpen = false;
    GLuint64 samples = 0;
    // Asking for GL_QUERY_RESULT waits until the result is available, so this call can stall on
    // the draws being counted.
    glGetQueryObjectui64v(c.pixelQuery, GL_QUERY_RESULT, &samples);
    return samples;
}

Device::Counters Device::DrawCounters() const
{
    Counters counters = core_->counters;
    // The number of programs is read from the cache at the time of the call, not kept in the
    // stored counters.
    counters.programs = core_->programs.Count();
    return counters;
}

// Copies what the draw uses from the device's current state, so that state must already be up to
// date and a program and stream must be set. Texture and index buffer may be absent and are then
// recorded as 0. Objects are kept as bare OpenGL names without taking references, so they must
// still exist at replay.
void Device::RecordDraw(uint32_t mode, uint32_t count, uint32_t first, bool indexed)
{
    auto& c = *core_;
    detail::RecordedDraw d{};
    d.kind = detail::RecordedKind::Draw;
    d.framebuffer = c.targetFramebuffer;
    d.viewportWidth = c.viewportWidth;
    d.viewportHeight = c.viewportHeight;
    const detail::Program& p = *c.program;
    d.program = p.id;
    d.lighting = p.lighting;
    d.locations[0] = p.worldViewProj;
    d.locations[1] = p.worldView;
    d.locations[2] = p.normalMatrix;
    d.locations[3] = p.screen;
    d.locations[4] = p.alphaRef;
    std::memcpy(d.worldViewProj, c.worldViewProj, sizeof d.worldViewProj);
    std::memcpy(d.worldView, c.worldView, sizeof d.worldView);
    std::memcpy(d.normalMatrix, c.normalMatrix, sizeof d.normalMatrix);
    std::memcpy(d.screen, c.screen, sizeof d.screen);
    // Only the low byte counts: 0x180 is recorded as 128.0.
    d.alphaRef = static_cast<float>(c.states.Get(RenderState::AlphaRef) & 0xFF);
    if (p.lighting)
        detail::FillLightingBlock(c, d.lightingBlock);
    d.raster = detail::RasterFor(c);
    d.sampler = detail::SamplerFor(c);
    d.texture = c.textures[0] ? c.textures[0]->glTexture_ : 0;
    d.vertexBuffer = c.stream->glBuffer_;
    d.indexBuffer = c.indices ? c.indices->glBuffer_ : 0;
    d.fvf = c.fvf;
    d.stride = c.stride;
    d.baseVertex = c.baseVertex;
    d.mode = mode;
    d.count = count;
    d.first = first;
    d.indexed = indexed;
    c.recorded.push_back(d);
}

void Device::RecordClear(uint32_t mask, const float* color, float depth, int stencil)
{
    auto& c = *core_;
    detail::RecordedDraw d{};
    d.kind = detail::RecordedKind::Clear;
    d.framebuffer = c.targetFramebuffer;
    d.clearMask = mask;
    // Copies the whole array, so color must point to as many floats as clearColor holds, never
    // null.
    std::memcpy(d.clearColor, color, sizeof d.clearColor);
    d.clearDepth = depth;
    d.clearStencil = stencil;
    c.recorded.push_back(d);
}

// Reads the buffer's dirty range and orphan flag, so it must run before they are reset. With a
// dirty range of 64 to 96 it keeps 32 bytes from offset 64; an orphaned buffer of 1024 bytes is
// kept whole from offset 0.
void Device::RecordUpload(const Buffer& b, uint32_t usage)
{
    auto& c = *core_;
    if (!c.recording || (!b.orphan_ && b.dirtyEnd_ <= b.dirtyBegin_))
        return;
    detail::RecordedDraw d{};
    d.kind = detail::RecordedKind::Upload;
    d.uploadBuffer = b.glBuffer_;
    d.uploadWhole = b.orphan_;
    d.uploadOffset = b.orphan_ ? 0 : b.dirtyBegin_;
    d.uploadSize = b.orphan_ ? b.size_ : b.dirtyEnd_ - b.dirtyBegin_;
    d.uploadUsage = usage;
    // A position rather than a pointer, since recordedBytes may move its storage as it grows.
    d.uploadAt = c.recordedBytes.size();
    c.recordedBytes.insert(c.recordedBytes.end(), b.data_.begin() + d.uploadOffset,
                           b.data_.begin() + d.uploadOffset + d.uploadSize);
    c.recorded.push_back(d);
}

// Walks the entries in recorded order. With shading given, each draw is wrapped in a query whose
// result is waited for, so such a run measures pixels, not speed. No shaded pixel count may be
// open then, as both use the same query target.
void Device::ReplayRecordedDraws(std::vector<DrawShading>* shading)
{
    auto& c = *core_;
    if (shading)
        shading->clear();
    if (c.recorded.empty())
        return;
    GLuint query = 0;
    if (shading)
        glGenQueries(1, &query);
    size_t drawIndex = 0;
    detail::GlStateCache gl;
    gl.Invalidate();
    // Points to the previous draw only; clears and uploads continue past its update. Nothing is
    // appended during the loop, so the pointer stays valid.
    const detail::RecordedDraw* last = nullptr;
    float block[detail::LightingFloats] = {};
    bool blockValid = false;
    for (const detail::RecordedDraw& d : c.recorded) {
        if (d.kind == detail::RecordedKind::Clear) {
            gl.BindFramebuffer(d.framebuffer);
            // glClear obeys the write masks and the scissor, so these are set first. Going through
            // the cache lets the next draw's Apply see what changed.
            gl.SetDepthWrite(true);
            gl.SetAlphaWrite(d.framebuffer != framebuffer_); // a texture target's alpha, not the back buffer's
            gl.SetScissorTest(false);
            glClearColor(d.clearColor[0], d.clearColor[1], d.clearColor[2], d.clearColor[3]);
            glClearDepth(d.clearDepth);
            glClearStencil(d.clearStencil);
            glClear(d.clearMask);
            continue;
        }
        if (d.kind == detail::RecordedKind::Upload) {
            // The copy target leaves the vertex array's index buffer binding undisturbed.
            glBindBuffer(GL_COPY_WRITE_BUFFER, d.uploadBuffer);
            const uint8_t* bytes = c.recordedBytes.data() + d.uploadAt;
            if (d.uploadWhole)
                glBufferData(GL_COPY_WRITE_BUFFER, d.uploadSize, bytes, d.uploadUsage);
            else
                glBufferSubData(GL_COPY_WRITE_BUFFER, d.uploadOffset, d.uploadSize, bytes);
            continue;
        }
        gl.BindFramebuffer(d.framebuffer);
        gl.Viewport(d.viewportWidth, d.viewportHeight);
        bool newProgram = !last || last->program != d.program;
        gl.UseProgram(d.program);
        glUniformMatrix4fv(d.locations[0], 1, GL_FALSE, d.worldViewProj);
        // A location of -1 means the program has no such uniform, and the upload is skipped.
        if (d.locations[1] >= 0)
            glUniformMatrix4fv(d.locations[1], 1, GL_FALSE, d.worldView);
        if (d.locations[2] >= 0)
            glUniformMatrix3fv(d.locations[2], 1, GL_FALSE, d.normalMatrix);
        if (newProgram) {
            glUniform3fv(d.locations[3], 1, d.screen);
            glUniform1f(d.locations[4], d.alphaRef);
        }
        // Compared with the block last uploaded, not with the previous draw, so unlit draws in
        // between cause no second upload. blockValid forces the first one, even if the recorded
        // block is all zeros like the initial copy.
        if (d.lighting && (!blockValid || std::memcmp(block, d.lightingBlock, sizeof block) != 0)) {
            std::memcpy(block, d.lightingBlock, sizeof block);
            blockValid = true;
            glBindBuffer(GL_UNIFORM_BUFFER, c.lightingBuffer);
            glBufferData(GL_UNIFORM_BUFFER, sizeof block, block, GL_DYNAMIC_DRAW);
        }
        gl.Apply(d.raster);
        if (!last || std::memcmp(&last->sampler, &d.sampler, sizeof d.sampler) != 0)
            detail::ApplySamplerParams(c.sampler, d.sampler);
        gl.BindTexture(d.texture);
        // The base vertex is not compared, because it goes with the draw call itself.
        if (!last || last->vertexBuffer != d.vertexBuffer || last->indexBuffer != d.indexBuffer ||
            last->fvf != d.fvf || last->stride != d.stride)
            detail::ApplyInput(gl, d.fvf, d.stride, d.vertexBuffer, d.indexBuffer);
        if (shading)
            glBeginQuery(GL_SAMPLES_PASSED, query);
        if (d.indexed)
            glDrawElementsBaseVertex(d.mode, static_cast<GLsizei>(d.count), GL_UNSIGNED_SHORT,
                                     reinterpret_cast<const void*>(uintptr_t(d.first) * 2),
                                     static_cast<GLint>(d.baseVertex));
        else
            glDrawArrays(d.mode, static_cast<GLint>(d.first), static_cast<GLsizei>(d.count));
        if (shading) {
            glEndQuery(GL_SAMPLES_PASSED);
            GLuint64 pixels = 0;
            glGetQueryObjectui64v(query, GL_QUERY_RESULT, &pixels);
            DrawShading s;
            s.draw = drawIndex;
            s.toBackBuffer = d.framebuffer == framebuffer_;
            s.targetWidth = d.viewportWidth;
            s.targetHeight = d.viewportHeight;
            // Testing d.texture first keeps an untextured draw from matching a texture whose name
            // is 0. When none matches, the texture fields keep their defaults.
            auto texture = std::find_if(c.textureSet.begin(), c.textureSet.end(),
                                        [&](const Texture* t) { return d.texture && t->glTexture_ == d.texture; });
            if (texture != c.textureSet.end()) {
                s.textureWidth = static_cast<int>((*texture)->width_);
                s.textureHeight = static_cast<int>((*texture)->height_);
                s.textureFormat = (*texture)->format_;
            }
            s.blend = d.raster.blend;
            s.depthTest = d.raster.depthTest;
            s.scissor = d.raster.scissor;
            s.vertices = d.count;
            s.pixels = pixels;
            shading->push_back(s);
        }
        ++drawIndex;
        last = &d;
    }
    if (query)
        glDeleteQueries(1, &query);
    // The device's own record of OpenGL's state is out of date now: it sets everything again.
    c.gl.Invalidate();
    c.rasterDirty = c.samplerDirty = c.inputDirty = c.keyDirty = true;
    for (uint64_t& version : c.versions)
        ++version;
    // The replay wrote its own blocks into the shared lighting buffer, so the record of what was
    // uploaded there is cleared too.
    c.lightingUploaded[0] = c.lightingUploaded[1] = 0;
}

} // namespace gfx
