// Textures: the managed copy of every level in the texture's own format, uploaded to
// OpenGL as RGBA when a draw first needs it after a change. Render targets live on the
// device only. Once uploaded, a level of a packed format is held by OpenGL alone (the context
// outlives a reset, so nothing needs it back then): OpenGL keeps those texels exactly, and a
// later lock reads them back. A block-compressed level keeps its copy, since the decoded
// texels cannot be compressed back to the same blocks (and the copy is the smaller of the two).
// A texture whose every texel is white, a font's coverage in its alpha, is held as that alpha
// alone, a quarter of the memory, and read back white: sampled, it is the same.
#include "platform/gfx/DeviceCore.h"
#include "platform/gfx/GlFunctions.h"
#include "platform/gfx/TestHooks.h"
#include "platform/gfx/TextureFormats.h"
#include "platform/image/Image.h"

#include <algorithm>

namespace gfx {

using namespace gl;

namespace {

int g_failRenderTargets = 0;
bool g_holdCoverageAlone = true;

// A8R8G8B8 texels as they lie in memory: B, G, R, A.
bool AllWhite(const std::vector<uint8_t>& bytes)
{
    if (bytes.empty())
        return false;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
        if ((bytes[i] & bytes[i + 1] & bytes[i + 2]) != 0xFF)
            return false;
    return true;
}

void SetCoverageSwizzle(bool coverage)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, coverage ? GL_ONE : GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, coverage ? GL_ONE : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, coverage ? GL_ONE : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, coverage ? GL_RED : GL_ALPHA);
}

// The bit of every level (at most 15: a side is at most 16384).
uint32_t AllLevels(uint32_t levels) { return (1u << levels) - 1; }

// Halves the larger side until it reaches 1: 256 x 64 gives 9 levels, 5 x 3 gives 3 (5, 2, 1).
uint32_t FullChain(uint32_t width, uint32_t height)
{
    uint32_t levels = 1;
    for (uint32_t size = std::max(width, height); size > 1; size >>= 1)
        ++levels;
    return levels;
}

void UploadLevel(const Texture& t, Format format, bool coverage, uint32_t level, const std::vector<uint8_t>& bytes)
{
    detail::FormatLayout layout;
    detail::LayoutOf(format, layout);
    GLsizei w = static_cast<GLsizei>(t.Width(level)), h = static_cast<GLsizei>(t.Height(level));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (coverage) {
        std::vector<uint8_t> alpha(bytes.size() / 4);
        for (size_t i = 0; i < alpha.size(); ++i)
            alpha[i] = bytes[i * 4 + 3];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
        return;
    }
    if (!layout.blockBytes) {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, w, h, 0, layout.glFormat, layout.glType, bytes.data());
        return;
    }
    image::Image picture;
    picture.format = format;
    picture.width = t.Width(level);
    picture.height = t.Height(level);
    picture.levels.push_back(image::MipLevel{picture.width, picture.height, bytes});
    std::vector<uint8_t> rgba = image::ToRgba8(picture, 0);
    // A block the decoder refused shows as transparent black, as an unfilled texture does.
    rgba.resize(static_cast<size_t>(w) * h * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

} // namespace

void Texture::Release()
{
    if (--refs_ > 0)
        return;
    // device_ is null once the device has forgotten the texture; its OpenGL names are gone by
    // then.
    if (device_)
        device_->Forget(this);
    delete this;
}

// The shorter side reaches zero first and is held at 1: an 8 x 2 texture is 1 x 1 at level 3.
uint32_t Texture::Width(uint32_t level) const { return std::max<uint32_t>(1, width_ >> level); }
uint32_t Texture::Height(uint32_t level) const { return std::max<uint32_t>(1, height_ >> level); }

// The level's texels as OpenGL holds them, back into the managed copy, in the texture's format.
void Device::ReadBackLevel(Texture& t, uint32_t level)
{
    detail::FormatLayout layout;
    detail::LayoutOf(t.format_, layout);
    std::vector<uint8_t>& bytes = t.mips_[level];
    bytes.assign(static_cast<size_t>(detail::RowPitch(layout, t.Width(level))) * detail::RowCount(layout, t.Height(level)),
                 0);
    core_->gl.BindTexture(t.glTexture_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (t.coverageOnly_) {
        std::vector<uint8_t> alpha(bytes.size() / 4);
        glGetTexImage(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RED, GL_UNSIGNED_BYTE, alpha.data());
        for (size_t i = 0; i < alpha.size(); ++i) {
            bytes[i * 4] = bytes[i * 4 + 1] = bytes[i * 4 + 2] = 0xFF;
            bytes[i * 4 + 3] = alpha[i];
        }
    } else {
        glGetTexImage(GL_TEXTURE_2D, static_cast<GLint>(level), layout.glFormat, layout.glType, bytes.data());
    }
    t.inGlOnly_ &= ~(1u << level);
}

Result Texture::LockRect(uint32_t level, LockedRect& locked, uint32_t flags)
{
    locked = LockedRect{};
    if (IsRenderTarget() || level >= levels_ || level >= mips_.size() || (level > 0 && generatedChain_))
        return InvalidCall;
    if ((inGlOnly_ & (1u << level)) && device_)
        device_->ReadBackLevel(*this, level);
    detail::FormatLayout layout;
    detail::LayoutOf(format_, layout);
    locked.pitch = static_cast<int>(detail::RowPitch(layout, Width(level)));
    locked.bits = mips_[level].data();
    if (!(flags & LockReadOnly)) {
        dirty_ = true;
        dirtyLevels_ |= 1u << level;
    }
    return Ok;
}

Result Texture::UnlockRect(uint32_t level) { return level < levels_ ? Ok : InvalidCall; }

Result Texture::GenerateMipChain()
{
    if (IsRenderTarget() || levels_ < 2)
        return InvalidCall;
    generatedChain_ = true;
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    for (size_t i = 1; i < mips_.size(); ++i)
        std::vector<uint8_t>().swap(mips_[i]);
    dirty_ = true;
    // Level 0 must be marked even if unchanged, because UploadTexture builds the chain only when
    // that level is dirty.
    dirtyLevels_ |= 1;
    return Ok;
}

Result Device::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, gfx::Format format,
                             Pool pool, Texture** out)
{
    if (!out)
        return InvalidCall;
    *out = nullptr;
    detail::FormatLayout layout;
    if (width == 0 || height == 0 || width > 16384 || height > 16384 || !detail::LayoutOf(format, layout))
        return InvalidCall;
    bool target = (usage & UsageRenderTarget) != 0;
    if (target && (pool != Pool::Default || layout.blockBytes))
        return InvalidCall;
    if (target && g_failRenderTargets > 0) {
        --g_failRenderTargets;
        return OutOfMemory;
    }
    uint32_t full = FullChain(width, height);
    levels = target ? 1 : (levels == 0 || levels > full ? full : levels);

    auto* t = new Texture();
    t->device_ = this;
    t->width_ = width;
    t->height_ = height;
    t->levels_ = levels;
    t->usage_ = usage;
    t->format_ = format;
    t->pool_ = pool;
    glGenTextures(1, &t->glTexture_);
    core_->gl.BindTexture(t->glTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels - 1));
    if (layout.alphaOne)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    if (target) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &t->glFramebuffer_);
        core_->gl.BindFramebuffer(t->glFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->glTexture_, 0);
        t->dirty_ = false;
    } else {
        t->mips_.resize(levels);
        for (uint32_t i = 0; i < levels; ++i)
            t->mips_[i].assign(static_cast<size_t>(detail::RowPitch(layout, t->Width(i))) *
                                   detail::RowCount(layout, t->Height(i)),
                               0);
        t->dirty_ = true;
        t->dirtyLevels_ = AllLevels(levels);
    }
    core_->textureSet.insert(t);
    *out = t;
    return Ok;
}

// Whether the texture is held as its alpha alone from this upload on: decided at its first
// upload, and given up for good when a level written later is not all white (every level
// then goes to OpenGL whole).
void Device::ChooseCoverage(Texture& t)
{
    const uint32_t levels = std::min<uint32_t>(t.levels_, static_cast<uint32_t>(t.mips_.size()));
    auto dirtyWhite = [&] {
        for (uint32_t level = 0; level < levels; ++level)
            if ((t.dirtyLevels_ & (1u << level)) && !(level > 0 && t.generatedChain_) && !AllWhite(t.mips_[level]))
                return false;
        return true;
    };
    if (t.format_ != Format::A8R8G8B8)
        return;
    if (!t.coverageOnly_) {
        if (g_holdCoverageAlone && t.inGlOnly_ == 0 && levels > 0 && (t.dirtyLevels_ & 1) && dirtyWhite()) {
            t.coverageOnly_ = true;
            SetCoverageSwizzle(true);
        }
        return;
    }
    if (dirtyWhite())
        return;
    for (uint32_t level = 0; level < levels; ++level)
        if (t.inGlOnly_ & (1u << level))
            ReadBackLevel(t, level);
    t.coverageOnly_ = false;
    SetCoverageSwizzle(false);
    t.dirtyLevels_ = AllLevels(levels);
}

bool Device::UploadTexture(Texture* t)
{
    core_->gl.BindTexture(t->glTexture_);
    ChooseCoverage(*t);
    detail::FormatLayout layout;
    detail::LayoutOf(t->format_, layout);
    for (uint32_t level = 0; level < t->levels_ && level < t->mips_.size(); ++level) {
        // A level held by OpenGL alone is there already.
        if (!(t->dirtyLevels_ & (1u << level)) || (level > 0 && t->generatedChain_) ||
            (t->inGlOnly_ & (1u << level)))
            continue;
        UploadLevel(*t, t->format_, t->coverageOnly_, level, t->mips_[level]);
        if (!layout.blockBytes) {
            std::vector<uint8_t>().swap(t->mips_[level]);
            t->inGlOnly_ |= 1u << level;
        }
    }
    if (t->generatedChain_ && (t->dirtyLevels_ & 1))
        glGenerateMipmap(GL_TEXTURE_2D);
    t->dirty_ = false;
    t->dirtyLevels_ = 0;
    return true;
}

void Device::Forget(Texture* t)
{
    // A texture the game still holds keeps its texels in memory.
    for (uint32_t level = 0; level < t->levels_ && t->refs_ > 0; ++level)
        if (t->inGlOnly_ & (1u << level))
            ReadBackLevel(*t, level);
    core_->textureSet.erase(t);
    core_->gl.ForgetTexture(t->glTexture_);
    glDeleteTextures(1, &t->glTexture_);
    if (t->glFramebuffer_) {
        core_->gl.ForgetFramebuffer(t->glFramebuffer_);
        glDeleteFramebuffers(1, &t->glFramebuffer_);
    }
    t->glTexture_ = t->glFramebuffer_ = 0;
    t->device_ = nullptr;
}

namespace test {
void FailNextRenderTargets(int count) { g_failRenderTargets = count > 0 ? count : 0; }
void HoldCoverageAlone(bool on) { g_holdCoverageAlone = on; }
} // namespace test

} // namespace gfx
