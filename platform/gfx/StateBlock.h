#pragma once
// Behind the seam: the device's fixed-function states as the game set them, with the
// defaults a new or reset device starts from.
#include "platform/gfx/Types.h"

#include <cstdint>

namespace gfx::detail {

constexpr uint32_t RenderStateCount = 256;
constexpr uint32_t StageCount = 8;
constexpr uint32_t StageStateCount = 32;

struct StateBlock {
    uint32_t render[RenderStateCount];
    uint32_t stage[StageCount][StageStateCount];
    mathx::Matrix world, view, projection;
    Material material;
    Light lights[MaxLights];
    bool lightOn[MaxLights];

    uint32_t Get(RenderState s) const { return render[static_cast<uint32_t>(s)]; }
    uint32_t GetStage(uint32_t i, StageState s) const { return stage[i][static_cast<uint32_t>(s)]; }
};

// Every render state, stage state, transform, light and the material as Direct3D starts them.
void SetDefaults(StateBlock& block);

// The normal matrix of a row-vector transform: the inverse transpose of its upper 3 x 3
// (zero when the transform flattens space).
void NormalMatrix(const mathx::Matrix& m, float out[9]);

} // namespace gfx::detail
