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

namespace gfx::detail {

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

} // namespace gfx::detail
