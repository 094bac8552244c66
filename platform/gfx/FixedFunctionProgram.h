#pragma once
// Behind the seam: the GLSL programs that stand in for the fixed-function stages. One
// program per combination of the states that change the code (lighting, colour source,
// specular, texture, the stage-0 operations, the alpha test); the rest are uniforms.
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace gfx::detail {

struct ProgramKey {
    bool lighting = false;
    bool diffuseFromVertex = false;
    bool specular = false;
    bool textured = false;
    uint8_t alphaFunc = 0; // 0: no alpha test, else the compare
    uint8_t colorOp = 0, colorArg1 = 0, colorArg2 = 0;
    uint8_t alphaOp = 0, alphaArg1 = 0, alphaArg2 = 0;
    // Lighting: the enabled directional lights, a constant the compiler unrolls, and
    // whether any point light is on (their number changes with every flash: a uniform).
    uint8_t directionalLights = 0;
    bool pointLights = false;

    uint64_t Packed() const;
};

constexpr int LightVectors = 5; // vec4s per light in uLights

// The uniform groups, each with a version that moves on when it changes. The lighting
// groups live in one uniform buffer that every lit program reads; the others are each
// program's own uniforms, uploaded when the program last saw an older version.
enum UniformGroup { GroupTransform, GroupLights, GroupMaterial, GroupAlphaRef, GroupScreen, GroupCount };

// The uniform buffer of the lighting, std140: material (5 vec4), ambient, counts, lights.
constexpr int LightingBinding = 0;
constexpr int LightingFloats = (5 + 1 + 1 + 8 * LightVectors) * 4;

struct Program {
    uint32_t id = 0;
    bool lighting = false;
    int worldViewProj = -1, worldView = -1, normalMatrix = -1, screen = -1;
    int alphaRef = -1;
    uint64_t versions[GroupCount] = {};
};

class ProgramCache {
public:
    ProgramCache();
    ~ProgramCache();
    // Compiled on first use; nullptr when the driver refuses the program.
    Program* Get(const ProgramKey& key);
    void Clear();
    uint64_t Count() const { return programs_.size(); }

private:
    std::unordered_map<uint64_t, std::unique_ptr<Program>> programs_;
};

} // namespace gfx::detail
