// Behind the seam: draws turned into one small corner triangle each while the game warms the
// software renderer up. The renderer builds code for every new combination of program,
// raster states and texture format when a draw first brings it, and only for triangles that
// cover something, so the triangle is real and on screen; its vertices are the device's own.
#include "platform/gfx/DeviceCore.h"
#include "platform/gfx/GlFunctions.h"

#include <array>
#include <cstring>

namespace gfx {

using namespace gl;

void Device::WarmStates(bool on) { core_->warming = on; }

void Device::WarmDraw()
{
    auto& c = *core_;
    constexpr uint32_t MaxStride = 128;
    if (c.stride > MaxStride || !c.program)
        return;
    // Three vertices of the bound format: a corner of the target in clip units, facing the
    // viewer, white, in the middle of the texture.
    std::array<uint8_t, 3 * MaxStride> bytes{};
    const float corners[3][3] = {{-1.0f, -1.0f, 0.0f}, {-1.0f, -0.9f, 0.0f}, {-0.9f, -1.0f, 0.0f}};
    for (int i = 0; i < 3; ++i) {
        uint8_t* v = bytes.data() + i * c.stride;
        std::memcpy(v, corners[i], 12);
        size_t offset = 12;
        if (c.fvf & FvfNormal) {
            const float normal[3] = {0, 0, -1};
            std::memcpy(v + offset, normal, 12);
            offset += 12;
        }
        if (c.fvf & FvfDiffuse) {
            const uint32_t white = 0xFFFFFFFF;
            std::memcpy(v + offset, &white, 4);
            offset += 4;
        }
        if (c.fvf & 0x080)
            offset += 4;
        if ((c.fvf >> 8) & 0xF) {
            const float uv[2] = {0.5f, 0.5f};
            std::memcpy(v + offset, uv, 8);
        }
    }
    if (!c.warmBuffer)
        glGenBuffers(1, &c.warmBuffer);
    c.gl.BindArrayBuffer(c.warmBuffer);
    glBufferData(GL_ARRAY_BUFFER, 3 * c.stride, bytes.data(), GL_STREAM_DRAW);
    detail::ApplyInput(c.gl, c.fvf, c.stride, c.warmBuffer, 0);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glUniformMatrix4fv(c.program->worldViewProj, 1, GL_FALSE, identity);
    // The next draw sets its own transform and vertex input again.
    ++c.versions[detail::GroupTransform];
    c.inputDirty = true;
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace gfx
