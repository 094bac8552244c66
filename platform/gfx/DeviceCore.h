#pragma once
// Behind the seam: what the device keeps besides its public records: the states, the
// bindings, the OpenGL objects and caches, and what a draw derives from the states.
#include "platform/gfx/Device.h"
#include "platform/gfx/FixedFunctionProgram.h"
#include "platform/gfx/FramePacer.h"
#include "platform/gfx/GlStateCache.h"
#include "platform/gfx/StateBlock.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace gfx::detail {

// The sampler settings of stage 0 as OpenGL names them.
struct SamplerParams {
    int32_t magFilter = 0, minFilter = 0, wrapS = 0, wrapT = 0;
};

// One draw as the OpenGL work it became, for a benchmark's replay; or a clear of a target,
// or an upload of a buffer's bytes (kept in the recording's byte store).
enum class RecordedKind : uint8_t { Draw, Clear, Upload };
struct RecordedDraw {
    RecordedKind kind;
    uint32_t clearMask;
    float clearColor[4], clearDepth;
    int clearStencil;
    uint32_t uploadBuffer, uploadOffset, uploadSize, uploadUsage;
    bool uploadWhole;
    size_t uploadAt;
    uint32_t framebuffer;
    int viewportWidth, viewportHeight;
    uint32_t program;
    bool lighting;
    int locations[5]; // worldViewProj, worldView, normalMatrix, screen, alphaRef
    float worldViewProj[16], worldView[16], normalMatrix[9], screen[3], alphaRef;
    float lightingBlock[LightingFloats];
    RasterState raster;
    SamplerParams sampler;
    uint32_t texture;
    uint32_t vertexBuffer, indexBuffer, fvf, stride, baseVertex;
    uint32_t mode, count, first;
    bool indexed;
};

struct DeviceCore {
    StateBlock states;
    GlStateCache gl;
    ProgramCache programs;

    // Bindings; each holds a reference on what it binds.
    uint32_t fvf = 0;
    VertexBuffer* stream = nullptr;
    uint32_t stride = 0;
    IndexBuffer* indices = nullptr;
    uint32_t baseVertex = 0;
    Texture* textures[StageCount] = {};
    Texture* colorTarget = nullptr; // null: the back buffer
    bool depthBound = true;
    uint32_t depthGeneration = 0; // moves on with every new depth buffer
    uint32_t backDepthAttached = 0;
    uint32_t targetFramebuffer = 0;

    // Only a window on a real display is paced; headless runs go flat out.
    std::optional<FramePacer> pacer;

    int viewportWidth = 1, viewportHeight = 1; // of the target bound
    Device::Counters counters;
    bool recording = false;
    bool warming = false;
    uint32_t warmBuffer = 0; // three vertices of the format drawn while warming
    std::vector<RecordedDraw> recorded;
    std::vector<uint8_t> recordedBytes;

    bool scissorOn = false;
    Rect scissor; // in the target's pixels, row 0 at the top
    bool trackingArea = false;
    bool areaWhole = false;
    static constexpr int AreaBoxes = 64;
    struct AreaBox {
        float x0, y0, x1, y1;
    };
    AreaBox areas[AreaBoxes] = {};
    int areaCount = 0;
    uint32_t pixelQuery = 0;
    bool pixelQueryOpen = false;

    uint32_t vao = 0;
    uint32_t sampler = 0;
    uint32_t lightingBuffer = 0;
    uint64_t lightingUploaded[2] = {}; // the light and material versions in the buffer

    // What changed since the last draw.
    bool keyDirty = true;
    bool rasterDirty = true;
    bool inputDirty = true;
    bool samplerDirty = true;
    bool matricesDirty = true;
    bool lightsDirty = true;
    uint64_t versions[GroupCount] = {1, 1, 1, 1, 1};

    // Derived for the programs.
    Program* program = nullptr;
    float worldViewProj[16] = {};
    float worldView[16] = {};
    float normalMatrix[9] = {};
    float lights[MaxLights * LightVectors * 4] = {};
    int directionalCount = 0;
    int pointCount = 0;
    float screen[3] = {};

    std::unordered_set<Buffer*> buffers;
    std::unordered_set<Texture*> textureSet;
};

// Bytes a vertex of the format takes; 0 for a format the device cannot draw.
uint32_t VertexSize(uint32_t fvf);

// What a draw derives from the states, shared by the draws and a benchmark's replay.
RasterState RasterFor(const DeviceCore& c);
SamplerParams SamplerFor(const DeviceCore& c);
void ApplySamplerParams(uint32_t sampler, const SamplerParams& params);
// The lighting block as the lit programs read it: material, ambient, light count, lights.
void FillLightingBlock(const DeviceCore& c, float* block);
// Points the one vertex array at the buffer's attributes of the format.
void ApplyInput(GlStateCache& gl, uint32_t fvf, uint32_t stride, uint32_t vertexBuffer, uint32_t indexBuffer);

} // namespace gfx::detail
