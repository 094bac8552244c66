#include "platform/gfx/Device.h"

#include "platform/gfx/DeviceCore.h"
#include "platform/gfx/GlFunctions.h"
#include "platform/gfx/TestHooks.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace gfx {

using namespace gl;

namespace {

int g_failResets = 0;
bool g_failCreation = false;
bool g_skipDraws = false;

// Only a window on a real display waits for the vertical blank; headless runs go flat out.
bool OnRealDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

double RefreshRateOf(SDL_Window* window)
{
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    return display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

double Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

namespace test {
void FailNextResets(int count) { g_failResets = count > 0 ? count : 0; }
void FailNextDeviceCreation() { g_failCreation = true; }
void SkipDraws(bool skip) { g_skipDraws = skip; }
bool DrawsSkipped() { return g_skipDraws; }

} // namespace test

System* System::Create()
{
    if (!plat::detail::EnsureSdlVideo())
        return nullptr;
    return new System();
}

void System::Release() { delete this; }

Result System::GetAdapterDisplayMode(DisplayMode& mode) const
{
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0)
        return Fail;
    mode.width = static_cast<uint32_t>(desktop.w);
    mode.height = static_cast<uint32_t>(desktop.h);
    mode.refreshRate = static_cast<uint32_t>(desktop.refresh_rate);
    // Only a 16-bit desktop reports R5G6B5; other depths, 24 and 32 bits among them, come back as
    // X8R8G8B8.
    mode.format = SDL_BITSPERPIXEL(desktop.format) == 16 ? Format::R5G6B5 : Format::X8R8G8B8;
    return Ok;
}

// Fixed answers, not asked of OpenGL, so they are there before a device or context exists.
Result System::GetDeviceCaps(DeviceCaps& caps) const
{
    caps.hardwareTransformAndLight = true;
    caps.maxTextureWidth = 4096;
    caps.maxTextureHeight = 4096;
    caps.maxActiveLights = 8;
    return Ok;
}

Result System::CreateDevice(bool, PresentParameters& params, Device** device)
{
    if (!device)
        return InvalidCall;
    *device = nullptr;
    if (g_failCreation) {
        g_failCreation = false;
        return Fail;
    }
    SDL_Window* window = plat::detail::MainSdlWindow();
    if (!window)
        return InvalidCall;
    // The attributes count only for contexts created after them, so they come before
    // SDL_GL_CreateContext.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        return Fail;
    // Function loading needs a current context, so the order of these two calls matters.
    if (SDL_GL_MakeCurrent(window, context) != 0 || !LoadFunctions()) {
        SDL_GL_DeleteContext(context);
        return Fail;
    }
    SDL_GL_SetSwapInterval(OnRealDisplay() ? 1 : 0);
    auto* created = new Device();
    created->context_ = context;
    created->params_ = params;
    created->awayCount_ = plat::MainWindowAwayCount();
    auto& c = *(created->core_ = new detail::DeviceCore());
    if (OnRealDisplay())
        c.pacer.emplace(RefreshRateOf(window));
    c.gl.Invalidate();
    glGenVertexArrays(1, &c.vao);
    c.gl.BindVertexArray(c.vao); // the one vertex array: a draw re-points it when its input changed
    glGenSamplers(1, &c.sampler);
    // A sampler object bound to unit 0 overrides the filtering and wrapping stored in whatever
    // texture is bound there.
    glBindSampler(0, c.sampler);
    glGenBuffers(1, &c.lightingBuffer);
    glBindBufferBase(GL_UNIFORM_BUFFER, detail::LightingBinding, c.lightingBuffer);
    // What a vertex without a normal, a colour or texture coordinates reads.
    glVertexAttrib3f(1, 0, 0, 0);
    glVertexAttrib4f(2, 1, 1, 1, 1);
    glVertexAttrib4f(3, 0, 0, 0, 1);
    // From here a failure goes through Release, which frees the core, the OpenGL objects and the
    // context together.
    if (!created->CreateTargets()) {
        created->Release();
        return Fail;
    }
    created->RestoreDefaults();
    *device = created;
    return Ok;
}

void Device::Release()
{
    if (core_) {
        RestoreDefaults(); // drops the bindings' references
        auto& c = *core_;
        // Whatever the game still holds stays valid memory, detached from OpenGL.
        while (!c.buffers.empty())
            Forget(*c.buffers.begin());
        while (!c.textureSet.empty())
            Forget(*c.textureSet.begin());
        c.programs.Clear();
        glDeleteSamplers(1, &c.sampler);
        glDeleteBuffers(1, &c.lightingBuffer);
        if (c.warmBuffer)
            glDeleteBuffers(1, &c.warmBuffer);
        if (c.pixelQuery)
            glDeleteQueries(1, &c.pixelQuery);
        glDeleteVertexArrays(1, &c.vao);
    }
    DestroyTargets();
    delete core_;
    core_ = nullptr;
    if (context_)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    delete this;
}

bool Device::CreateTargets()
{
    int w = static_cast<int>(std::max<uint32_t>(1, params_.backBufferWidth));
    int h = static_cast<int>(std::max<uint32_t>(1, params_.backBufferHeight));
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    // No alpha channel, as the mode's X8R8G8B8 or R5G6B5 back buffer has none: blending reads
    // its alpha as one, and the renderer clears it and writes opaque draws whole, where an
    // alpha channel kept out of the writes would make it read back every pixel it writes.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    core_->gl.ForgetFramebufferBinding();
    core_->gl.BindFramebuffer(framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    ++core_->depthGeneration;
    core_->backDepthAttached = core_->depthGeneration;
    // A new target starts opaque black, as a new back buffer does.
    core_->gl.SetAlphaWrite(true);
    core_->gl.SetDepthWrite(true);
    core_->gl.SetScissorTest(false);
    core_->rasterDirty = true;
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return complete;
}

void Device::DestroyTargets()
{
    DropSavedFrame(); // of the old back buffer's size
    if (framebuffer_) {
        if (core_)
            core_->gl.ForgetFramebuffer(framebuffer_);
        glDeleteFramebuffers(1, &framebuffer_);
    }
    if (colorBuffer_)
        glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_)
        glDeleteRenderbuffers(1, &depthBuffer_);
    framebuffer_ = colorBuffer_ = depthBuffer_ = 0;
}

// While the window is minimized, or full screen without focus, this returns DeviceLost; once it is
// back, DeviceNotReset until a Reset succeeds, then Ok. Losing focus without being full screen
// does not count as away in this test.
Result Device::TestCooperativeLevel()
{
    bool away = plat::MainWindowMinimized() || (plat::MainWindowFullScreen() && !plat::MainWindowFocused());
    // Frames stop while the game is inactive, so a loss is also seen afterwards.
    if (plat::MainWindowAwayCount() != awayCount_)
        lost_ = true;
    if (away) {
        lost_ = true;
        return DeviceLost;
    }
    return lost_ ? DeviceNotReset : Ok;
}

// The targets are offscreen, so a reset works even while the window is away; a failed
// one leaves the device waiting for the next reset.
Result Device::Reset(PresentParameters& params)
{
    if (g_failResets > 0) {
        --g_failResets;
        lost_ = true;
        return Fail;
    }
    // CreateTargets takes its size from params_, so this comes first.
    params_ = params;
    DestroyTargets();
    if (!CreateTargets()) {
        lost_ = true;
        return Fail;
    }
    RestoreDefaults();
    lost_ = false;
    // Absences up to now are settled by this reset; with the old count the next
    // TestCooperativeLevel would report a loss again.
    awayCount_ = plat::MainWindowAwayCount();
    return Ok;
}

Result Device::BeginScene() { return Ok; }
Result Device::EndScene() { return Ok; }

Result Device::Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil)
{
    if (g_skipDraws)
        return Ok;
    GLbitfield mask = 0;
    const float rgba[4] = {((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f,
                           ((color >> 24) & 0xFF) / 255.0f};
    if (flags & ClearTarget) {
        glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & ClearZBuffer) {
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (flags & ClearStencil) {
        glClearStencil(static_cast<GLint>(stencil));
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    auto& c = *core_;
    c.gl.BindFramebuffer(c.targetFramebuffer);
    // Depth writes may be off: the clear happens all the same.
    c.gl.SetDepthWrite(true);
    c.gl.SetAlphaWrite(c.colorTarget != nullptr);
    c.gl.SetScissorTest(false); // a clear takes the whole target
    c.rasterDirty = true;
    if (c.recording)
        RecordClear(mask, rgba, z, static_cast<int>(stencil));
    glClear(mask);
    return Ok;
}

Result Device::Present()
{
    SDL_Window* window = plat::detail::MainSdlWindow();
    if (!window)
        return InvalidCall;
    if (g_skipDraws)
        return Ok;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    int w = static_cast<int>(params_.backBufferWidth), h = static_cast<int>(params_.backBufferHeight);
    // Fit the mode's picture into the drawable at its own aspect, black around it.
    int fitW = dw, fitH = dh;
    if (w > 0 && h > 0) {
        if (static_cast<long long>(dw) * h > static_cast<long long>(dh) * w)
            fitW = static_cast<int>(static_cast<long long>(dh) * w / h);
        else
            fitH = static_cast<int>(static_cast<long long>(dw) * h / w);
    }
    int x0 = (dw - fitW) / 2, y0 = (dh - fitH) / 2;
    core_->gl.SetScissorTest(false); // the blit is limited by it too
    core_->rasterDirty = true;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The blit covers what it fills: only the bars around a picture that does not fill the
    // window need clearing.
    if (fitW != dw || fitH != dh) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, w, h, x0, y0, x0 + fitW, y0 + fitH, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    double before = core_->pacer ? Seconds() : 0;
    SDL_GL_SwapWindow(window);
    if (core_->pacer) {
        double now = Seconds();
        double wait = core_->pacer->AfterSwap(now - before, now);
        if (wait > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    core_->gl.ForgetFramebufferBinding();
    core_->gl.BindFramebuffer(core_->targetFramebuffer);
    return Ok;
}

bool Device::PacesFrames() const { return core_ && core_->pacer.has_value(); }

// Reads the offscreen framebuffer, so the window's size and black borders play no part. The rows
// come out top first; a zero size returns false and leaves rgba alone.
bool Device::ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height)
{
    width = static_cast<int>(params_.backBufferWidth);
    height = static_cast<int>(params_.backBufferHeight);
    if (width <= 0 || height <= 0)
        return false;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    core_->gl.ForgetFramebufferBinding();
    rgba.resize(bottomUp.size());
    size_t row = static_cast<size_t>(width) * 4;
    // glReadPixels delivers the bottom row first: at height 3, output row 0 is copied from row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + static_cast<size_t>(height - 1 - y) * row, row, rgba.data() + static_cast<size_t>(y) * row);
    return true;
}

} // namespace gfx
