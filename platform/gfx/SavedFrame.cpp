// The back buffer's colour kept aside: a renderbuffer of its own size and format, so that
// both copies are plain copies of the same bytes, with no filtering and no states.
#include "platform/gfx/DeviceCore.h"
#include "platform/gfx/GlFunctions.h"
#include "platform/gfx/TestHooks.h"

#include <algorithm>

namespace gfx {

using namespace gl;

namespace {

void CopyColour(detail::DeviceCore& c, uint32_t from, uint32_t to, int w, int h)
{
    c.gl.SetScissorTest(false); // a copy is limited by it too
    c.rasterDirty = true;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    c.gl.ForgetFramebufferBinding();
    c.gl.BindFramebuffer(c.targetFramebuffer);
}

} // namespace

Result Device::SaveFrame()
{
    // A frame whose draws reach no pixel has nothing worth keeping.
    if (test::DrawsSkipped()) {
        DropSavedFrame();
        return Fail;
    }
    int w = static_cast<int>(std::max<uint32_t>(1, params_.backBufferWidth));
    int h = static_cast<int>(std::max<uint32_t>(1, params_.backBufferHeight));
    if (!savedFramebuffer_) {
        glGenRenderbuffers(1, &savedColorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, savedColorBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, w, h);
        glGenFramebuffers(1, &savedFramebuffer_);
        core_->gl.BindFramebuffer(savedFramebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, savedColorBuffer_);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        core_->gl.BindFramebuffer(core_->targetFramebuffer);
        if (!complete) {
            DropSavedFrame();
            return Fail;
        }
    }
    CopyColour(*core_, framebuffer_, savedFramebuffer_, w, h);
    return Ok;
}

Result Device::RestoreFrame()
{
    if (!savedFramebuffer_ || test::DrawsSkipped())
        return Fail;
    int w = static_cast<int>(std::max<uint32_t>(1, params_.backBufferWidth));
    int h = static_cast<int>(std::max<uint32_t>(1, params_.backBufferHeight));
    CopyColour(*core_, savedFramebuffer_, framebuffer_, w, h);
    return Ok;
}

void Device::DropSavedFrame()
{
    if (savedFramebuffer_) {
        if (core_)
            core_->gl.ForgetFramebuffer(savedFramebuffer_);
        glDeleteFramebuffers(1, &savedFramebuffer_);
    }
    if (savedColorBuffer_)
        glDeleteRenderbuffers(1, &savedColorBuffer_);
    savedFramebuffer_ = savedColorBuffer_ = 0;
}

} // namespace gfx
