#pragma once
// The fixed-function 3D device the game draws with, on OpenGL. Frames are drawn into an
// offscreen target of the video mode's size and shown at Present, so a frame holds exactly
// the mode's pixels in any window, and a test can read it back.
#include "platform/gfx/Types.h"
#include "platform/mathx/Matrix.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

// Results, as the game tests them: 0 is success.
enum Result : int32_t {
    Ok = 0,
    Fail = -1,
    DeviceLost = -2,     // lost: skip the frame and wait
    DeviceNotReset = -3, // can be reset now
    InvalidCall = -4,
    OutOfMemory = -5,
};

// Pixel formats, by the numbers the game's tables hold.
enum class Format : uint32_t {
    Unknown = 0,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    X1R5G5B5 = 24,
    A1R5G5B5 = 25,
    A4R4G4B4 = 26,
    D24S8 = 75,
    D16 = 80,
    Dxt1 = 0x31545844, // "DXT1"
    Dxt3 = 0x33545844,
    Dxt5 = 0x35545844,
};

struct DisplayMode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t refreshRate = 0;
    Format format = Format::Unknown;
};

enum class SwapEffect : uint32_t { Discard = 1, Flip = 2, Copy = 3 };

struct PresentParameters {
    uint32_t backBufferWidth = 0;
    uint32_t backBufferHeight = 0;
    Format backBufferFormat = Format::Unknown;
    uint32_t backBufferCount = 0;
    uint32_t multiSampleType = 0;
    SwapEffect swapEffect = SwapEffect::Discard;
    bool windowed = true;
    bool enableAutoDepthStencil = false;
    Format autoDepthStencilFormat = Format::Unknown;
    uint32_t flags = 0;
    uint32_t refreshRate = 0;
    uint32_t presentationInterval = 0;
};

struct DeviceCaps {
    bool hardwareTransformAndLight = false;
    uint32_t maxTextureWidth = 0;
    uint32_t maxTextureHeight = 0;
    uint32_t maxActiveLights = 0;
};

enum ClearFlags : uint32_t { ClearTarget = 1, ClearZBuffer = 2, ClearStencil = 4 };

// Pixels of a target, row 0 at the top; right and bottom are one past the last pixel.
struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    // The smallest rectangle holding both.
    Rect Holding(const Rect& o) const
    {
        return {left < o.left ? left : o.left, top < o.top ? top : o.top, right > o.right ? right : o.right,
                bottom > o.bottom ? bottom : o.bottom};
    }
};

// Overlapping rectangles of r[0, count) become the one holding both, until none overlaps;
// returns how many are left.
int MergeOverlapping(Rect* r, int count);

class Device;
namespace detail {
struct DeviceCore;
}

// What vertex and index buffers share: the bytes live in memory (the managed copy, which
// survives a reset) and what a lock touched goes to OpenGL before the next draw that uses it.
// A draw uses the data as it stands when the draw is issued.
class Buffer {
public:
    // Locks [offset, offset + size) (size 0: to the end); LockDiscard may drop the old contents.
    Result Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags);
    Result Unlock();
    void Release();
    uint32_t Size() const { return size_; }

protected:
    Buffer() = default;
    ~Buffer() = default;

private:
    friend class Device;
    Device* device_ = nullptr;
    int refs_ = 1; // the game's, and one per device binding
    bool index_ = false; // an IndexBuffer, else a VertexBuffer
    std::vector<uint8_t> data_;
    uint32_t size_ = 0;
    uint32_t usage_ = 0;
    Pool pool_ = Pool::Managed;
    uint32_t glBuffer_ = 0;
    bool dirty_ = true;
    bool locked_ = false;
    bool orphan_ = false; // discarded: replace the whole store at the next upload
    uint32_t dirtyBegin_ = 0, dirtyEnd_ = 0;
};

// A vertex buffer of one flexible vertex format.
class VertexBuffer : public Buffer {
public:
    uint32_t Format() const { return fvf_; }

private:
    friend class Device;
    friend class Buffer;
    VertexBuffer() = default;
    ~VertexBuffer() = default;
    uint32_t fvf_ = 0;
};

// 16-bit indices.
class IndexBuffer : public Buffer {
private:
    friend class Device;
    friend class Buffer;
    IndexBuffer() = default;
    ~IndexBuffer() = default;
    uint32_t maxIndex_ = 0; // the largest index ever uploaded: draws below it need no scan
};

struct LockedRect {
    int pitch = 0;
    void* bits = nullptr;
};

// A texture with its mip chain; render-target textures (default pool) are drawn into and
// do not survive a reset.
class Texture {
public:
    void Release();
    uint32_t Width(uint32_t level = 0) const;
    uint32_t Height(uint32_t level = 0) const;
    uint32_t LevelCount() const { return levels_; }
    gfx::Format PixelFormat() const { return format_; }
    bool IsRenderTarget() const { return (usage_ & UsageRenderTarget) != 0; }
    // Rows top first in the texture's own format (DXT: rows of 4 x 4 blocks). Not render targets.
    Result LockRect(uint32_t level, LockedRect& locked, uint32_t flags);
    Result UnlockRect(uint32_t level);
    // Makes levels 1.. from level 0 on the device (box filter); they cannot be locked afterwards.
    Result GenerateMipChain();

private:
    friend class Device;
    Texture() = default;
    ~Texture() = default;
    Device* device_ = nullptr;
    int refs_ = 1; // the game's, one per surface and one per device binding
    uint32_t width_ = 0, height_ = 0, levels_ = 0;
    uint32_t usage_ = 0;
    gfx::Format format_ = gfx::Format::Unknown;
    Pool pool_ = Pool::Managed;
    std::vector<std::vector<uint8_t>> mips_; // the managed copy, in the texture's format
    uint32_t glTexture_ = 0;
    uint32_t glFramebuffer_ = 0; // render targets
    uint32_t depthAttached_ = 0;  // render targets: generation of the depth buffer attached, 0 none
    bool dirty_ = true;
    uint32_t dirtyLevels_ = 0;    // bit per level
    bool generatedChain_ = false; // levels 1.. made from level 0 by the device
    uint32_t inGlOnly_ = 0;       // bit per level: uploaded, its managed copy let go
    bool coverageOnly_ = false;   // white texels: OpenGL holds their alpha alone
};

// A surface to draw into: the back buffer, its depth buffer, or level 0 of a render-target texture.
class Surface {
public:
    void Release();

private:
    friend class Device;
    Surface() = default;
    ~Surface() = default;
    // Surfaces are saved and restored every frame (the shadow pass): released ones are kept
    // for the next Get, so a frame allocates none.
    static Surface* Take();
    Texture* texture_ = nullptr; // null: the device's own back buffer or depth buffer
    bool depth_ = false;
    uint32_t level_ = 0;
};

// The graphics system: the desktop's mode, the capabilities, and the one device.
class System {
public:
    static System* Create(); // nullptr when no OpenGL 3.3 can be had
    void Release();

    Result GetAdapterDisplayMode(DisplayMode& mode) const;
    Result GetDeviceCaps(DeviceCaps& caps) const;
    // Draws into the main window; hardwareVertexProcessing is a request, both paths are the same here.
    Result CreateDevice(bool hardwareVertexProcessing, PresentParameters& params, Device** device);

private:
    System() = default;
};

class Device {
public:
    void Release();

    // Ok, DeviceLost (minimised or unfocused full screen) or DeviceNotReset (ready again).
    Result TestCooperativeLevel();
    Result Reset(PresentParameters& params);

    Result BeginScene();
    Result EndScene();
    // color is ARGB; the depth clear ignores the depth-write state.
    Result Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil);
    // Shows the frame; on a display whose swap does not wait for the refresh, waits out the
    // rest of the refresh period itself.
    Result Present();
    bool PacesFrames() const;

    // The current frame as RGBA rows, top row first.
    bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height);
    // A copy of the back buffer's colour kept aside, and put back byte for byte: a screen whose
    // lower layers stay the same from frame to frame draws them once. RestoreFrame fails while
    // no copy is kept: none saved yet, dropped, or the back buffer made anew since (a reset).
    Result SaveFrame();
    Result RestoreFrame();
    void DropSavedFrame(); // and its memory

    // Resources.
    Result CreateVertexBuffer(uint32_t bytes, uint32_t usage, uint32_t fvf, Pool pool, VertexBuffer** out);
    Result CreateIndexBuffer(uint32_t bytes, uint32_t usage, Pool pool, IndexBuffer** out);
    // levels 0: the whole chain down to 1 x 1. A render target: usage UsageRenderTarget, Pool::Default.
    Result CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, gfx::Format format,
                         Pool pool, Texture** out);

    // Render targets: the saved-and-restored pairs of the shadow pass. Get adds a reference.
    Result GetRenderTarget(Surface** out);
    Result GetDepthStencilSurface(Surface** out);
    Result GetSurfaceLevel(Texture* texture, uint32_t level, Surface** out);
    // depth null: no depth buffer while drawing into the target.
    Result SetRenderTarget(Surface* color, Surface* depth);

    // States: they stay until set again; nothing restores them behind the game's back.
    Result SetRenderState(RenderState state, uint32_t value);
    uint32_t GetRenderState(RenderState state) const;
    Result SetTextureStageState(uint32_t stage, StageState state, uint32_t value);
    uint32_t GetTextureStageState(uint32_t stage, StageState state) const;
    Result SetTexture(uint32_t stage, Texture* texture);
    Result SetTransform(TransformType type, const mathx::Matrix& matrix);
    Result GetTransform(TransformType type, mathx::Matrix& matrix) const;
    Result SetMaterial(const Material& material);
    Result GetMaterial(Material& material) const;
    Result SetLight(uint32_t index, const Light& light);
    Result GetLight(uint32_t index, Light& light) const;
    Result LightEnable(uint32_t index, bool enable);
    bool GetLightEnable(uint32_t index) const;

    // Draws reach only the pixels inside the rectangle, of whichever target they go to; null:
    // the whole target. Clears and the present are never limited.
    Result SetScissorRect(const Rect* rect);
    // From StartDrawnArea on, the device notes the pixels of the current target that each
    // draw's vertices span. DrawnAreas gives at most `most` rectangles, none overlapping
    // another, that together hold them all (the whole target where a vertex lies behind the
    // eye), and how many: 0 when nothing was drawn.
    void StartDrawnArea();
    int DrawnAreas(Rect* areas, int most);

    // Input assembly.
    Result SetVertexFormat(uint32_t fvf);
    Result SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t stride);
    Result SetIndices(IndexBuffer* buffer, uint32_t baseVertex);

    // Draws. Zero primitives draw nothing.
    Result DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount);
    // minIndex and vertexCount are hints.
    Result DrawIndexedPrimitive(PrimitiveType type, uint32_t minIndex, uint32_t vertexCount, uint32_t startIndex,
                                uint32_t primitiveCount);

    const PresentParameters& Parameters() const { return params_; }

    // Figures for benchmarks: draws and triangles issued since the device was created, and
    // the GLSL programs it has built.
    struct Counters {
        uint64_t draws = 0;
        uint64_t triangles = 0;
        uint64_t programs = 0;
    };
    Counters DrawCounters() const;
    // Benchmarks: while recording, each draw, clear and buffer upload is kept as the OpenGL
    // work it became; the replay issues that work again, in its order and on its targets,
    // through plain OpenGL with nothing of the device in between.
    void RecordDraws(bool on);
    size_t RecordedDrawCount() const;
    // What one recorded draw shaded, when a replay counts each draw's pixels.
    struct DrawShading {
        size_t draw = 0; // its place among the recorded draws
        bool toBackBuffer = false;
        int targetWidth = 0, targetHeight = 0;
        int textureWidth = 0, textureHeight = 0; // 0: untextured
        Format textureFormat = Format::Unknown;
        bool blend = false, depthTest = false, scissor = false;
        uint32_t vertices = 0; // or indices
        uint64_t pixels = 0;
    };
    // With `shading`, each draw's pixels are counted (a query a draw, waited for: slower).
    void ReplayRecordedDraws(std::vector<DrawShading>* shading = nullptr);
    // Waits until OpenGL has done all the work asked of it.
    void FinishGl();
    // Benchmarks: the pixels that draws shade (pass their tests) between a start and the
    // next ShadedPixels, which waits for the count.
    void StartShadedPixelCount();
    uint64_t ShadedPixels();

    // While warming, every draw is checked and prepared as usual but drawn as one small
    // triangle in a corner of the target, whatever its vertices: each combination of states
    // and texture the draws bring is met once, so that the software renderer builds its code
    // for it then and not in a later frame. What it leaves in the target is for the next frame
    // to cover.
    void WarmStates(bool on);

private:
    friend class System;
    friend class Buffer;
    friend class Texture;
    friend class Surface;
    Device() = default;
    ~Device() = default;
    bool CreateTargets();
    void DestroyTargets();
    void RestoreDefaults();
    template <class Resource>
    static void Rebind(Resource*& slot, Resource* next); // moves a binding's reference
    void BindTarget();
    bool PrepareDraw(bool indexed); // everything a draw needs, uploaded and bound
    void RecordDraw(uint32_t mode, uint32_t count, uint32_t first, bool indexed);
    void RecordClear(uint32_t mask, const float* color, float depth, int stencil);
    void RecordUpload(const Buffer& buffer, uint32_t usage);
    void WarmDraw();
    void NoteDrawnArea(bool indexed, uint32_t first, uint32_t count);
    static void UploadBuffer(Buffer& buffer);
    template <class Kind>
    Kind* MakeBuffer(uint32_t bytes, uint32_t usage, Pool pool);
    bool UploadVertexBuffer(VertexBuffer* buffer);
    bool UploadIndexBuffer(IndexBuffer* buffer);
    bool UploadTexture(Texture* texture);
    void ReadBackLevel(Texture& texture, uint32_t level);
    void ChooseCoverage(Texture& texture);
    void Forget(Buffer* buffer);
    void Forget(Texture* texture);

    PresentParameters params_{};
    void* context_ = nullptr;
    uint32_t framebuffer_ = 0;
    uint32_t colorBuffer_ = 0;
    uint32_t depthBuffer_ = 0;
    uint32_t savedFramebuffer_ = 0; // the kept copy of the back buffer's colour, 0 for none
    uint32_t savedColorBuffer_ = 0;
    bool lost_ = false;
    uint32_t awayCount_ = 0; // the window's away count when the picture was last whole
    detail::DeviceCore* core_ = nullptr;
};

} // namespace gfx
