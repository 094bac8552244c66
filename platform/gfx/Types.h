#pragma once
// The vocabulary of the fixed-function device: vertex formats, states and their values,
// lights and materials. Values mean what the game's drawing code expects of them.
#include "platform/mathx/Matrix.h"

#include <cstdint>

namespace gfx {

// Flexible vertex formats: the parts a vertex holds, in this order.
enum VertexFormatBits : uint32_t {
    FvfXyz = 0x002,
    FvfNormal = 0x010,
    FvfDiffuse = 0x040, // 32-bit ARGB word (bytes B, G, R, A)
    FvfTex1 = 0x100,
};
constexpr uint32_t FvfMeshVertex = FvfXyz | FvfNormal | FvfTex1;     // 0x112, 32 bytes
constexpr uint32_t FvfColoredVertex = FvfXyz | FvfDiffuse | FvfTex1; // 0x142, 24 bytes
constexpr uint32_t FvfTexturedVertex = FvfXyz | FvfTex1;             // 0x102, 20 bytes

enum class Pool : uint32_t { Default = 0, Managed = 1, SystemMemory = 2 };

enum Usage : uint32_t { UsageNone = 0, UsageRenderTarget = 1, UsageWriteOnly = 8, UsageDynamic = 0x200 };

enum LockFlags : uint32_t { LockNone = 0, LockReadOnly = 0x10, LockNoOverwrite = 0x1000, LockDiscard = 0x2000 };

enum class RenderState : uint32_t {
    ZEnable = 7,
    ZWriteEnable = 14,
    AlphaTestEnable = 15,
    SrcBlend = 19,
    DestBlend = 20,
    CullMode = 22,
    ZFunc = 23,
    AlphaRef = 24, // 0..255
    AlphaFunc = 25,
    AlphaBlendEnable = 27,
    SpecularEnable = 29,
    Lighting = 137,
    Ambient = 139, // ARGB
    ColorVertex = 141,
};

enum Blend : uint32_t {
    BlendZero = 1,
    BlendOne = 2,
    BlendSrcColor = 3,
    BlendInvSrcColor = 4,
    BlendSrcAlpha = 5,
    BlendInvSrcAlpha = 6,
    BlendDestAlpha = 7,
    BlendInvDestAlpha = 8,
    BlendDestColor = 9,
    BlendInvDestColor = 10,
};

// Counter-clockwise culls triangles that run counter-clockwise on screen: front faces are clockwise.
enum Cull : uint32_t { CullNone = 1, CullClockwise = 2, CullCounterClockwise = 3 };

enum Compare : uint32_t {
    CmpNever = 1,
    CmpLess = 2,
    CmpEqual = 3,
    CmpLessEqual = 4,
    CmpGreater = 5,
    CmpNotEqual = 6,
    CmpGreaterEqual = 7,
    CmpAlways = 8,
};

enum class StageState : uint32_t {
    ColorOp = 1,
    ColorArg1 = 2,
    ColorArg2 = 3,
    AlphaOp = 4,
    AlphaArg1 = 5,
    AlphaArg2 = 6,
    AddressU = 13,
    AddressV = 14,
    MagFilter = 16,
    MinFilter = 17,
    MipFilter = 18,
};

enum TextureOp : uint32_t {
    OpDisable = 1,
    OpSelectArg1 = 2,
    OpSelectArg2 = 3,
    OpModulate = 4,
    OpModulate2x = 5,
    OpModulate4x = 6,
    OpAdd = 7,
};

enum TextureArg : uint32_t { ArgDiffuse = 0, ArgCurrent = 1, ArgTexture = 2 };

enum TextureFilter : uint32_t { FilterNone = 0, FilterPoint = 1, FilterLinear = 2 };

enum TextureAddress : uint32_t { AddressWrap = 1, AddressMirror = 2, AddressClamp = 3 };

enum class TransformType : uint32_t { View = 2, Projection = 3, World = 256 };

enum class PrimitiveType : uint32_t { PointList = 1, LineList = 2, LineStrip = 3, TriangleList = 4, TriangleStrip = 5, TriangleFan = 6 };

struct ColorValue {
    float r = 0, g = 0, b = 0, a = 0;
};

struct Material {
    ColorValue diffuse, ambient, specular, emissive;
    float power = 0;
};

enum class LightType : uint32_t { Point = 1, Spot = 2, Directional = 3 };

struct Light {
    LightType type = LightType::Directional;
    ColorValue diffuse, specular, ambient;
    mathx::Vector3 position, direction;
    float range = 0, falloff = 0;
    float attenuation0 = 0, attenuation1 = 0, attenuation2 = 0;
    float theta = 0, phi = 0;
};

constexpr int MaxLights = 8;

} // namespace gfx
