/*
 * Filters OpenGL state calls by comparing each request with the last value recorded and returning
 * early on a match. Bindings and the viewport start from sentinel values, while the raster states
 * share one valid_ flag that only Apply raises. The single-state setters write into the same
 * raster_ that Apply compares with, so the next Apply puts back just what they changed. State
 * changed by direct OpenGL calls must be forgotten here, or a later request may be dropped as
 * already done.
 */
#include "platform/gfx/GlStateCache.h"

#include "platform/gfx/GlFunctions.h"

namespace gfx::detail {

using namespace gl;

void GlStateCache::Invalidate()
{
    // raster_ keeps its old values; the cleared flag is what stops them from being matched.
    valid_ = false;
    program_ = vao_ = arrayBuffer_ = texture_ = framebuffer_ = Unknown;
    viewportW_ = viewportH_ = -1;
}

void GlStateCache::UseProgram(uint32_t program)
{
    if (program == program_)
        return;
    program_ = program;
    glUseProgram(program);
}

void GlStateCache::BindVertexArray(uint32_t vao)
{
    if (vao == vao_)
        return;
    vao_ = vao;
    glBindVertexArray(vao);
}

void GlStateCache::BindArrayBuffer(uint32_t buffer)
{
    if (buffer == arrayBuffer_)
        return;
    arrayBuffer_ = buffer;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void GlStateCache::BindTexture(uint32_t texture)
{
    if (texture == texture_)
        return;
    texture_ = texture;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GlStateCache::BindFramebuffer(uint32_t framebuffer)
{
    if (framebuffer == framebuffer_)
        return;
    framebuffer_ = framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void GlStateCache::Viewport(int width, int height)
{
    // The origin is fixed at 0, 0, so the size alone decides.
    if (width == viewportW_ && height == viewportH_)
        return;
    viewportW_ = width;
    viewportH_ = height;
    glViewport(0, 0, width, height);
}

void GlStateCache::SetDepthWrite(bool on)
{
    // valid_ stays as it is: raising it here would vouch for raster fields not yet sent.
    if (valid_ && raster_.depthWrite == on)
        return;
    raster_.depthWrite = on;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
}

void GlStateCache::SetAlphaWrite(bool on)
{
    if (valid_ && raster_.alphaWrite == on)
        return;
    raster_.alphaWrite = on;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, on ? GL_TRUE : GL_FALSE);
}

void GlStateCache::SetScissorTest(bool on)
{
    if (valid_ && raster_.scissor == on)
        return;
    raster_.scissor = on;
    on ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
}

void GlStateCache::Apply(const RasterState& s)
{
    auto toggle = [](GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); };
    bool all = !valid_;
    if (all || s.blend != raster_.blend)
        toggle(GL_BLEND, s.blend);
    if (all || s.srcBlend != raster_.srcBlend || s.dstBlend != raster_.dstBlend)
        glBlendFunc(s.srcBlend, s.dstBlend);
    if (all || s.depthTest != raster_.depthTest)
        toggle(GL_DEPTH_TEST, s.depthTest);
    if (all || s.depthWrite != raster_.depthWrite)
        glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    if (all || s.depthFunc != raster_.depthFunc)
        glDepthFunc(s.depthFunc);
    if (all || s.cull != raster_.cull)
        toggle(GL_CULL_FACE, s.cull);
    if (all || s.cullFace != raster_.cullFace)
        glCullFace(s.cullFace);
    if (all || s.frontFace != raster_.frontFace)
        glFrontFace(s.frontFace);
    if (all || s.alphaWrite != raster_.alphaWrite)
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, s.alphaWrite ? GL_TRUE : GL_FALSE);
    if (all || s.scissor != raster_.scissor)
        toggle(GL_SCISSOR_TEST, s.scissor);
    // The rectangle is sent only while the test is on. Apply with it off and 10, 10, 50, 50
    // records that rectangle unsent, so turning the test on sends it even though the numbers
    // match.
    if (s.scissor && (all || !raster_.scissor || s.scissorX != raster_.scissorX || s.scissorY != raster_.scissorY ||
                      s.scissorW != raster_.scissorW || s.scissorH != raster_.scissorH))
        glScissor(s.scissorX, s.scissorY, s.scissorW, s.scissorH);
    // Recorded last, since every comparison above needs the previous state.
    raster_ = s;
    valid_ = true;
}

} // namespace gfx::detail
