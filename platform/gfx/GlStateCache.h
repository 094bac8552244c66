#pragma once
// Behind the seam: the OpenGL state the device last set, so a draw issues only the calls
// that change something.
#include <cstdint>

namespace gfx::detail {

struct RasterState {
    bool blend = false;
    uint32_t srcBlend = 0, dstBlend = 0; // GL factors
    bool depthTest = false;
    bool depthWrite = true;
    uint32_t depthFunc = 0;
    bool cull = false;
    uint32_t cullFace = 0;
    uint32_t frontFace = 0;
    bool alphaWrite = true;
    bool scissor = false;
    int scissorX = 0, scissorY = 0, scissorW = 0, scissorH = 0; // OpenGL's: from the bottom row
};

class GlStateCache {
public:
    // Forgets everything: the next call of each kind goes to OpenGL.
    void Invalidate();

    void UseProgram(uint32_t program);
    void BindVertexArray(uint32_t vao);
    void BindArrayBuffer(uint32_t buffer);
    void BindTexture(uint32_t texture); // unit 0
    void BindFramebuffer(uint32_t framebuffer);
    void Viewport(int width, int height);
    void Apply(const RasterState& state);
    // For calls that need writes on whatever the state says (clears).
    void SetDepthWrite(bool on);
    void SetAlphaWrite(bool on);
    void SetScissorTest(bool on);
    const RasterState& Raster() const { return raster_; }

    // A deleted object is unbound by OpenGL; its name may come back for a new one.
    void ForgetTexture(uint32_t texture) { if (texture == texture_) texture_ = Unknown; }
    void ForgetBuffer(uint32_t buffer) { if (buffer == arrayBuffer_) arrayBuffer_ = Unknown; }
    void ForgetFramebuffer(uint32_t framebuffer) { if (framebuffer == framebuffer_) framebuffer_ = Unknown; }
    // After calls that bound framebuffers behind the cache's back.
    void ForgetFramebufferBinding() { framebuffer_ = Unknown; }

private:
    static constexpr uint32_t Unknown = ~0u;
    bool valid_ = false;
    RasterState raster_;
    uint32_t program_ = Unknown, vao_ = Unknown, arrayBuffer_ = Unknown, texture_ = Unknown, framebuffer_ = Unknown;
    int viewportW_ = -1, viewportH_ = -1;
};

} // namespace gfx::detail
