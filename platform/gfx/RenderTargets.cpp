// Where draws go: the back buffer with its depth buffer, or level 0 of a render-target
// texture with or without that depth buffer. A texture target is drawn upside down (and
// with the winding turned) so that it samples the right way up.
#include "platform/gfx/DeviceCore.h"
#include "platform/gfx/GlFunctions.h"

namespace gfx {

using namespace gl;

namespace {

constexpr int SpareSurfaceCount = 8;
Surface* g_spareSurfaces[SpareSurfaceCount] = {};
int g_spareCount = 0;

} // namespace

Surface* Surface::Take()
{
    Surface* s = g_spareCount > 0 ? g_spareSurfaces[--g_spareCount] : new Surface();
    s->texture_ = nullptr;
    s->depth_ = false;
    s->level_ = 0;
    return s;
}

void Surface::Release()
{
    if (texture_)
        texture_->Release();
    texture_ = nullptr;
    if (g_spareCount < SpareSurfaceCount)
        g_spareSurfaces[g_spareCount++] = this;
    else
        delete this;
}

Result Device::GetRenderTarget(Surface** out)
{
    if (!out)
        return InvalidCall;
    Surface* s = Surface::Take();
    s->texture_ = core_->colorTarget;
    if (s->texture_)
        ++s->texture_->refs_;
    *out = s;
    return Ok;
}

Result Device::GetDepthStencilSurface(Surface** out)
{
    if (!out)
        return InvalidCall;
    *out = nullptr;
    if (!core_->depthBound)
        return Fail;
    Surface* s = Surface::Take();
    s->depth_ = true;
    *out = s;
    return Ok;
}

Result Device::GetSurfaceLevel(Texture* texture, uint32_t level, Surface** out)
{
    if (!out)
        return InvalidCall;
    *out = nullptr;
    if (!texture || level >= texture->levels_)
        return InvalidCall;
    Surface* s = Surface::Take();
    s->texture_ = texture;
    s->level_ = level;
    ++texture->refs_;
    *out = s;
    return Ok;
}

Result Device::SetRenderTarget(Surface* color, Surface* depth)
{
    auto& c = *core_;
    if (depth && !depth->depth_)
        return InvalidCall;
    Texture* target = c.colorTarget; // no colour surface: the current one stays
    if (color) {
        if (color->depth_ || (color->texture_ && (!color->texture_->IsRenderTarget() || color->level_ != 0)))
            return InvalidCall;
        target = color->texture_;
    }
    if (target != c.colorTarget) {
        if (target)
            ++target->refs_;
        if (c.colorTarget)
            c.colorTarget->Release();
        c.colorTarget = target;
    }
    c.depthBound = depth != nullptr;
    BindTarget();
    return Ok;
}

void Device::BindTarget()
{
    auto& c = *core_;
    uint32_t wantDepth = c.depthBound ? c.depthGeneration : 0;
    uint32_t* attached = c.colorTarget ? &c.colorTarget->depthAttached_ : &c.backDepthAttached;
    c.targetFramebuffer = c.colorTarget ? c.colorTarget->glFramebuffer_ : framebuffer_;
    c.gl.BindFramebuffer(c.targetFramebuffer);
    if (*attached != wantDepth) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, wantDepth ? depthBuffer_ : 0);
        *attached = wantDepth;
    }
    int w = static_cast<int>(c.colorTarget ? c.colorTarget->width_ : params_.backBufferWidth);
    int h = static_cast<int>(c.colorTarget ? c.colorTarget->height_ : params_.backBufferHeight);
    w = w > 0 ? w : 1;
    h = h > 0 ? h : 1;
    c.gl.Viewport(w, h);
    c.viewportWidth = w;
    c.viewportHeight = h;
    // Pixel centres sit on whole coordinates here and half-way in OpenGL: shift by half a
    // pixel right and down, in clip units. A 1/256 pixel short of half, so that an edge
    // through pixel centres covers them as the top-left rule does, whatever OpenGL's tie rule.
    const float shift = 2.0f * (0.5f - 1.0f / 256);
    c.screen[0] = shift / static_cast<float>(w);
    c.screen[1] = -shift / static_cast<float>(h);
    c.screen[2] = c.colorTarget ? -1.0f : 1.0f;
    ++c.versions[detail::GroupScreen];
    c.rasterDirty = true;
}

} // namespace gfx
